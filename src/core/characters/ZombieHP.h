#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Core {

// The zombie's health bar: a filled image, full at 1. Behind it a paler trail keeps the
// lost share for a moment and drains after the fill, so a hit reads as damage, not a jump.
class ZombieHP final : public Engine::Component {
public:
    static constexpr float ChangeDuration = 0.2f;
    static constexpr float TrailDelay = 0.25f;
    static constexpr float TrailDuration = 0.6f;

    void Construct(Engine::Image& progress, Engine::Image* trail = nullptr) {
        _progress = &progress;
        _trail = trail;
    }
    void SetHP(int current, int max);
    void ChangeHP(int current, int max);
    float Fill() const;
    // The trail's fill; the fill itself without a trail.
    float TrailFill() const;
    // The share of health `current` of `max` is, 0 to 1 (a level without orders: 1).
    static float Share(int current, int max);

private:
    Engine::Image* _progress = nullptr;
    Engine::Image* _trail = nullptr;
};

} // namespace Core
