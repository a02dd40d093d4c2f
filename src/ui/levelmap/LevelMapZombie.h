#pragma once

#include "core/levels/Sfx.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace UI {

// A zombie standing beside the level that defeats it; burns away when beaten.
class LevelMapZombie final : public Engine::Component {
public:
    static constexpr const char* BurnTrigger = "Burn";
    // A beaten zombie's charred heap stays beside its level.
    static constexpr const char* RemainsState = "Remains";
    int Number = 0;

    void Construct(Engine::Animator& animator) { _animator = &animator; }
    void Die();
    void ShowRemains();
    Engine::Animator& Animator() const { return *_animator; }

private:
    Core::Sfx _sfx;
    Engine::Animator* _animator = nullptr;
};

} // namespace UI
