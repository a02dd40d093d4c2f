#include "core/effects/MergeSparkle.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Core {

namespace {

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

void SetAlpha(Engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* image = object->GetComponent<Engine::Image>()) {
        Engine::Color color = image->GetColor();
        color.a = std::clamp(alpha, 0.0f, 1.0f);
        image->SetColor(color);
    }
}

} // namespace

void MergeSparkle::Start() {
    _group = GetGameObject().GetComponent<Engine::CanvasGroup>();
    _flash = GetGameObject().Find("Flash");
    for (int i = 0; i < SparkCount; ++i) _sparks[i] = GetGameObject().Find("Spark " + std::to_string(i));
    Pose(-1);
}

void MergeSparkle::Update() {
    _age += Engine::Time::DeltaTime();
    if (_age >= Lifetime()) {
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    Pose(_age - Delay);
}

// `t` is the time since the pop; before it nothing shows.
void MergeSparkle::Pose(float t) {
    if (_group) _group->Alpha = t < 0 ? 0 : 1;
    if (t < 0) return;
    if (Engine::GameObject* flash = _flash) {
        float f = std::min(t / FlashSeconds, 1.0f);
        float scale = 0.6f + 0.9f * EaseOut(f);
        flash->GetTransform().SetLocalScale({scale, scale});
        // Never quite opaque: the result pops inside it.
        SetAlpha(flash, 0.8f * (1 - f * f));
    }
    float s = std::min(t / SparkSeconds, 1.0f);
    // They leave from the item's edge, fast at first.
    float eased = 1 - (1 - s) * (1 - s) * (1 - s);
    float reach = SparkStart + (SparkReach - SparkStart) * eased;
    for (int i = 0; i < SparkCount; ++i) {
        Engine::GameObject* spark = _sparks[i];
        if (!spark) continue;
        // Every other sparkle flies a little shorter, so the ring does not read as a wheel.
        float angle = (Turn + 360.0f * i / SparkCount) * std::numbers::pi_v<float> / 180;
        float distance = reach * (i % 2 == 0 ? 1.0f : 0.7f);
        spark->GetTransform().SetLocalPosition({distance * std::cos(angle), distance * std::sin(angle)});
        float scale = 1.2f - 0.8f * s;
        spark->GetTransform().SetLocalScale({scale, scale});
        spark->GetTransform().SetLocalRotation(90 * s);
        SetAlpha(spark, s < 0.5f ? 1 : 1 - (s - 0.5f) * 2);
    }
}

} // namespace Core
