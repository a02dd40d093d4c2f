/*
 * Shows a hint on an item with two separate parts: a pulse of its picture and a glowing frame
 * stretched over the item. Kill ends only the pulse; the frame is removed by its own routine.
 */
#include "core/hints/ItemHintAnim.h"

#include "core/items/Item.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Core {

void ItemHintAnim::Play() {
    auto* item = GetGameObject().GetComponent<Item>();
    Engine::Image* picture = item ? item->Picture() : nullptr;
    if (!picture) return;
    // A repeated hint starts again from scale 1. The three steps take 0.51 seconds, so the frame
    // outlasts the pulse by about half a second.
    Kill();
    Engine::Transform& transform = picture->GetTransform();
    _sequence = Engine::Tweens::NewSequence();
    _sequence->Append(Engine::Tweens::Scale(transform, 0.8f, StepDuration));
    _sequence->Append(Engine::Tweens::Scale(transform, 1.2f, StepDuration));
    _sequence->Append(Engine::Tweens::Scale(transform, 1.0f, StepDuration));
    _sequence->SetTarget(picture->GetGameObject());

    Engine::RectTransform& effect = Engine::RectTransform::Create("HintEffect", &GetGameObject());
    effect.Stretch();
    auto& glow = effect.GetGameObject().AddComponent<Engine::Image>();
    glow.SetSprite(EffectSprite);
    glow.SetColor(Engine::Color::Hex(0xFFD54A));
    glow.RaycastTarget = false;
    StartRoutine(DestroyLater(&effect.GetGameObject()));
}

Engine::Routine ItemHintAnim::DestroyLater(Engine::GameObject* effect) {
    // Taken before the wait, because the frame can be destroyed with its item in the meantime and
    // the plain pointer would then dangle.
    Engine::Ref<Engine::RectTransform> alive = effect->GetComponent<Engine::RectTransform>();
    co_await Engine::WaitForSeconds{EffectLifetime};
    if (alive) Engine::GameObject::Destroy(&alive->GetGameObject());
}

void ItemHintAnim::Kill() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
    auto* item = GetGameObject().GetComponent<Item>();
    // A sequence stopped halfway leaves the picture at an in-between size, so the scale is put
    // back by hand.
    if (Engine::Image* picture = item ? item->Picture() : nullptr) picture->GetTransform().SetLocalScale({1, 1});
}

} // namespace Core
