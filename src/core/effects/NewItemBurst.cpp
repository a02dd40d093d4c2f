/*
 * Animates the "New!" label from its age, measured from the end of the delay. Start finds the
 * parts and hides them; Update then poses them each frame until the lifetime is over and the
 * object destroys itself. Each pose is computed from the time alone, so uneven frames do not add
 * up to drift.
 */
#include "core/effects/NewItemBurst.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Core {

void NewItemBurst::Start() {
    _startY = GetTransform().LocalPosition().y;
    _group = GetGameObject().GetComponent<Engine::CanvasGroup>();
    _label = GetGameObject().Find("Label");
    _rays = GetGameObject().Find("Rays");
    Pose(-1);
}

void NewItemBurst::Update() {
    _age += Engine::Time::DeltaTime();
    if (_age >= Lifetime()) {
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    Pose(_age - Delay);
}

void NewItemBurst::Pose(float t) {
    if (t < 0) {
        if (_group) _group->Alpha = 0;
        return;
    }
    // 0 -> 1.2 -> 1 over the pop.
    float p = std::min(t / PopSeconds, 1.0f);
    // The first 70% of the pop grows to 1.2 and the rest settles back: p 0.35 gives 0.6, p 0.85
    // gives 1.1.
    float scale = p < 0.7f ? 1.2f * p / 0.7f : 1.2f - 0.2f * (p - 0.7f) / 0.3f;
    if (_label) _label->GetTransform().SetLocalScale({scale, scale});
    if (_rays) {
        // The rays reach their full 1.1 halfway through ShowSeconds but keep turning.
        float grow = 0.6f + 0.5f * std::min(t / ShowSeconds * 2, 1.0f);
        _rays->GetTransform().SetLocalScale({grow, grow});
        _rays->GetTransform().SetLocalRotation(-60 * t);
    }
    // Stays 0 until the last FadeSeconds of the show, then climbs to 1.
    float fade = std::clamp((t - (ShowSeconds - FadeSeconds)) / FadeSeconds, 0.0f, 1.0f);
    if (_group) _group->Alpha = 1 - fade;
    Engine::Vector2 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, _startY - Rise * std::min(t / ShowSeconds, 1.0f)});
}

} // namespace Core
