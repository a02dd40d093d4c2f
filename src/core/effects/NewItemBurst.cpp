#include "core/effects/NewItemBurst.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Core {

void NewItemBurst::Start() {
    _startY = GetTransform().LocalPosition().y;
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
    auto* group = GetGameObject().GetComponent<Engine::CanvasGroup>();
    if (t < 0) {
        if (group) group->Alpha = 0;
        return;
    }
    // 0 -> 1.2 -> 1 over the pop.
    float p = std::min(t / PopSeconds, 1.0f);
    float scale = p < 0.7f ? 1.2f * p / 0.7f : 1.2f - 0.2f * (p - 0.7f) / 0.3f;
    if (Engine::GameObject* label = GetGameObject().Find("Label")) label->GetTransform().SetLocalScale({scale, scale});
    if (Engine::GameObject* rays = GetGameObject().Find("Rays")) {
        float grow = 0.6f + 0.5f * std::min(t / ShowSeconds * 2, 1.0f);
        rays->GetTransform().SetLocalScale({grow, grow});
        rays->GetTransform().SetLocalRotation(-60 * t);
    }
    float fade = std::clamp((t - (ShowSeconds - FadeSeconds)) / FadeSeconds, 0.0f, 1.0f);
    if (group) group->Alpha = 1 - fade;
    Engine::Vector2 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, _startY - Rise * std::min(t / ShowSeconds, 1.0f)});
}

} // namespace Core
