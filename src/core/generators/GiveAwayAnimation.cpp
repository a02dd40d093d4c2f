/*
 * Starts the show of a newly made item: it shrinks the item to nothing at the generator, schedules
 * an optional effect, restarts the generator's pulse and has the item's ItemFlyAnimation play
 * towards the cell. These run on after Play returns, so the delayed steps hold references they
 * test before use.
 */
#include "core/generators/GiveAwayAnimation.h"

#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemDragAnimation.h"
#include "core/movement/ItemFlyAnimation.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

namespace Core {

namespace {
struct PulseStep {
    float scale, duration;
};
constexpr PulseStep PulseSteps[] = {{0.9f, 0.17f}, {1.04f, 0.2f}, {1, 0.05f}, {0.95f, 0.07f}, {1.02f, 0.2f}, {1, 0.12f}};
} // namespace

void GiveAwayAnimation::Play(Item& createdItem, Cell& cell) {
    if (auto* growth = GetGameObject().GetComponent<ItemDragAnimation>()) growth->Kill();
    createdItem.ItemDrag().SetEnabled(false);
    createdItem.GetTransform().SetLocalScale({0, 0});
    createdItem.GetTransform().SetPosition(GetTransform().Position());

    if (!EffectTemplate.empty() && Engine::Templates::Has(EffectTemplate)) {
        Engine::Ref<Engine::GameObject> self(&GetGameObject());
        // Copied, because the call runs 0.17 seconds later and the component may be gone by then.
        std::string effect = EffectTemplate;
        Engine::Tweens::DelayedCall(EffectDelay, [self, effect] {
            if (!self) return;
            Engine::GameObject& made = Engine::Templates::Instantiate(effect, self->Parent());
            made.GetTransform().SetPosition(self->GetTransform().Position());
            Engine::Ref<Engine::GameObject> madeRef(&made);
            // Not tied to the generator, so the effect is still removed after two seconds if the
            // generator goes first.
            Engine::Tweens::DelayedCall(EffectLifetime, [madeRef] {
                if (madeRef) Engine::GameObject::Destroy(madeRef.Get());
            });
        })->SetTarget(GetGameObject());
    }

    // A quick second tap can cut a pulse off at, say, 0.95. Going back to 1 makes each pulse start
    // from the same size; the six steps take 0.81 seconds and end at 1.
    if (_pulse) _pulse->Kill();
    GetTransform().SetLocalScale({1, 1});
    _pulse = Engine::Tweens::NewSequence();
    for (const PulseStep& step : PulseSteps) _pulse->Append(Engine::Tweens::Scale(GetTransform(), step.scale, step.duration));
    _pulse->SetTarget(GetGameObject());

    if (auto* fly = createdItem.GetGameObject().GetComponent<ItemFlyAnimation>()) fly->Play(createdItem, cell);
}

void GiveAwayAnimation::OnDestroy() {
    if (_pulse) _pulse->Kill();
}

} // namespace Core
