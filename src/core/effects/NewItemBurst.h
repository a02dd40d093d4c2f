#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
} // namespace Engine

namespace Core {

// "New!" over an item the player has never had before: the word pops in with a small
// overshoot in front of turning rays, rises a little and fades. It waits `Delay` seconds
// unseen (until the merged item pops), plays, and removes itself.
class NewItemBurst final : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.2f;
    static constexpr float ShowSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float Rise = 50;

    float Delay = 0;

    float Lifetime() const { return Delay + ShowSeconds; }
    float Age() const { return _age; }

protected:
    void Start() override;
    void Update() override;

private:
    void Pose(float t);

    float _age = 0;
    float _startY = 0;
    // Its own parts, found once.
    Engine::CanvasGroup* _group = nullptr;
    Engine::GameObject* _label = nullptr;
    Engine::GameObject* _rays = nullptr;
};

} // namespace Core
