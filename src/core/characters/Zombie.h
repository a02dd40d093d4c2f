#pragma once

#include "core/levels/Sfx.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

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
// per claimed order and dies with the last one. A claim counts at once; what is shown
// waits for the survivor's shot: at BattleTiming::HitAt the zombie flinches, a damage
// number jumps off it and its bar drains, and the last hit fells it.
class Zombie final : public Engine::Component {
public:
    static constexpr const char* AttackTrigger = "Attack";
    static constexpr const char* DeathTrigger = "Death";
    static constexpr const char* HitTrigger = "Hit";
    // The health the damage numbers count in: a whole zombie is this many points.
    static constexpr int HealthPoints = 100;
    static constexpr float MinAttackDelay = 5;
    static constexpr float MaxAttackDelay = 15;

    // Follows the current run's order progress and claims.
    Zombie();

    // The template gives the bar, the animator and the damage number's template (none:
    // no number); the spawner the random numbers.
    void Setup(ZombieHP& hp, Engine::Animator& animator, std::string damageNumberPrefab = {}) {
        _hp = &hp;
        _animator = &animator;
        _damageNumberPrefab = std::move(damageNumberPrefab);
    }
    void Construct(Engine::IRandom& random);

    void Die();
    void Stop();
    bool Dead() const { return _dead; }
    bool Fallen() const { return _fallen; }
    // Hits claimed whose shot has not landed yet.
    int HitsOnTheWay() const { return _hitsOnTheWay; }
    // The points one claim takes when `leftBefore` of `total` orders were open.
    static int Damage(int leftBefore, int total);
    ZombieHP& HP() const { return *_hp; }
    Engine::Animator& Animator() const { return *_animator; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    void OnTaskComplete(const Services::TaskConfig* config);
    void ShowHit(int left, int total, int damage);
    void Fall();
    Engine::Routine Attacks();

    ZombieHP* _hp = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::IRandom* _random = nullptr;
    std::string _damageNumberPrefab;
    // Asked each time: a new level start replaces the progress.
    AllTasksProgressFactory& _allTasksProgress;
    Engine::Event<const Services::TaskConfig*>& _orderClaimed;
    Sfx _sfx;
    Engine::Connection _taskCompleted;
    bool _dead = false;
    // Shown defeated (the dead flag comes at the claim, the fall with the last hit).
    bool _fallen = false;
    int _hitsOnTheWay = 0;
};

} // namespace Core
