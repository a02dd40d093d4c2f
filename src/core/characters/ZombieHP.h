#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Core {

// The zombie's health bar: a filled image, full at 1.
class ZombieHP final : public Engine::Component {
public:
    static constexpr float ChangeDuration = 0.2f;

    void Construct(Engine::Image& progress) { _progress = &progress; }
    void SetHP(int current, int max);
    void ChangeHP(int current, int max);
    float Fill() const;

private:
    static float Share(int current, int max);
    Engine::Image* _progress = nullptr;
};

} // namespace Core
