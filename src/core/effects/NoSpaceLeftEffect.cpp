/*
 * Drives the plate from its age alone: each Update adds the frame time, then derives scale, height
 * and alpha from it.
 */
#include "core/effects/NoSpaceLeftEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace Core {

void NoSpaceLeftEffect::Start() {
    _startY = GetTransform().LocalPosition().y;
    // Hidden until the first Update gives it a size.
    GetTransform().SetLocalScale({0, 0});
}

void NoSpaceLeftEffect::Update() {
    _age += Engine::Time::DeltaTime();
    if (_age >= Lifetime) {
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    // A small overshoot on the pop, then the drift.
    float pop = std::min(_age / PopSeconds, 1.0f);
    // Grows to almost 1.15, then drops to 1: at 0.075 seconds the scale is 0.575.
    float scale = pop < 1 ? pop * 1.15f : 1.0f;
    GetTransform().SetLocalScale({scale, scale});
    // Runs from 0.85 to 1.65 seconds; after that the plate stays unseen until Lifetime.
    float fade = std::clamp((_age - PopSeconds - HoldSeconds) / FadeSeconds, 0.0f, 1.0f);
    Engine::Vector2 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, _startY - Rise * fade});
    if (auto* group = GetGameObject().GetComponent<Engine::CanvasGroup>()) group->Alpha = 1 - fade;
}

} // namespace Core
