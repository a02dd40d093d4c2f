#pragma once

#include "core/levels/Sfx.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class IRandom;
} // namespace Engine

namespace Services {
class TaskConfig;
}

namespace Core {

class AllTasksProgressFactory;
class ZombieHP;

// The level's zombie: attacks every 5 to 15 seconds, loses one order's share of health
// per claimed order and dies with the last one.
class Zombie final : public Engine::Component {
public:
    static constexpr const char* AttackTrigger = "Attack";
    static constexpr const char* DeathTrigger = "Death";
    static constexpr float MinAttackDelay = 5;
    static constexpr float MaxAttackDelay = 15;

    // Follows the current run's order progress and claims.
    Zombie();

    // The template gives the bar and the animator; the spawner the random numbers.
    void Setup(ZombieHP& hp, Engine::Animator& animator) {
        _hp = &hp;
        _animator = &animator;
    }
    void Construct(Engine::IRandom& random);

    void Die();
    void Stop();
    bool Dead() const { return _dead; }
    ZombieHP& HP() const { return *_hp; }
    Engine::Animator& Animator() const { return *_animator; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    void OnTaskComplete(const Services::TaskConfig* config);
    Engine::Routine Attacks();

    ZombieHP* _hp = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::IRandom* _random = nullptr;
    // Asked each time: a new level start replaces the progress.
    AllTasksProgressFactory& _allTasksProgress;
    Engine::Event<const Services::TaskConfig*>& _orderClaimed;
    Sfx _sfx;
    Engine::Connection _taskCompleted;
    bool _dead = false;
};

} // namespace Core
