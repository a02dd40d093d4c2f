/*
 * Plays the zombie's side of the battle from the run's order progress. Begin sets the bar from
 * that progress, then starts the attack loop and listens for claims. A claim takes two steps:
 * OnTaskComplete works out the numbers and marks the death at once, and ShowHit presents them
 * after a delay. Setup has to come before Construct, because Begin uses the bar and the animator.
 */
#include "core/characters/Zombie.h"

#include "core/characters/BattleTiming.h"
#include "core/characters/DamageNumberEffect.h"
#include "core/characters/ZombieHP.h"
#include "core/levels/Sfx.h"
#include "core/tasks/AllTasksProgressFactory.h"
#include "core/tasks/TasksController.h"
#include "engine/anim/Animator.h"
#include "engine/device/IRandom.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "infrastructure/registry/GameContext.h"

#include <cmath>

namespace Core {

namespace {
constexpr const char* AttackSounds[] = {"attack_1", "attack_2", "attack_3"};
} // namespace

Zombie::Zombie()
    : _allTasksProgress(Infrastructure::GameContext::Current().State<AllTasksProgressFactory>()),
      _orderClaimed(TasksController::TaskCompleted()) {}

void Zombie::Construct(Engine::IRandom& random) {
    _random = &random;
    // An inactive zombie only keeps the random source here and begins in OnEnable, which does
    // nothing until that source is set.
    if (GetGameObject().ActiveInHierarchy()) Begin();
}

void Zombie::OnEnable() {
    if (_random) Begin();
}

void Zombie::OnDisable() { _taskCompleted.Disconnect(); }

void Zombie::Begin() {
    // Construct and OnEnable both lead here, so the old loop and subscription go first; otherwise
    // attacks and hits would double.
    StopAllRoutines();
    _taskCompleted.Disconnect();
    const Data::AllTasksProgress& tasks = _allTasksProgress.Get();
    int total = static_cast<int>(tasks.MultipleItemsTaskProgresses().size());
    int left = total - tasks.CompletedCount();
    // A resumed level shows the damage already done.
    _hp->SetHP(left, total);
    // With every order already claimed it goes straight to its death state, with no sound, attacks
    // or subscription. A level without orders does not count as beaten.
    if (total > 0 && left <= 0) {
        _dead = true;
        _fallen = true;
        _animator->Play(DeathTrigger, 1);
        return;
    }
    StartRoutine(Attacks());
    _taskCompleted = _orderClaimed.Subscribe([this](const Services::TaskConfig* config) { OnTaskComplete(config); });
}

Engine::Routine Zombie::Attacks() {
    while (true) {
        co_await Engine::WaitForSeconds{_random->Range(MinAttackDelay, MaxAttackDelay)};
        _animator->SetTrigger(AttackTrigger);
        _sfx.Play(AttackSounds[_random->Range(0, 3)]);
    }
}

int Zombie::Damage(int leftBefore, int total) {
    if (total <= 0 || leftBefore <= 0) return 0;
    // Whole points that add up to a whole zombie, however many orders share it.
    auto points = [total](int left) { return static_cast<int>(std::lround(double(HealthPoints) * left / total)); };
    // Differences of rounded totals leave no remainder: three orders step 100, 67, 33, 0, so the
    // hits are 33, 34 and 33.
    return points(leftBefore) - points(leftBefore - 1);
}

void Zombie::OnTaskComplete(const Services::TaskConfig*) {
    if (_dead) return;
    const Data::AllTasksProgress& tasks = _allTasksProgress.Get();
    int total = static_cast<int>(tasks.MultipleItemsTaskProgresses().size());
    int left = total - tasks.CompletedCount();
    // The progress is taken to include this claim already, so one more order was open before it: 1
    // of 3 done gives left 2 and Damage(3, 3).
    int damage = Damage(left + 1, total);
    if (left <= 0) {
        // Beaten now; it falls when the shot lands.
        _dead = true;
        Stop();
    }
    ++_hitsOnTheWay;
    // The numbers are captured now, so a second claim before the shot lands does not alter this
    // hit.
    Engine::Tweens::DelayedCall(BattleTiming::HitAt, [this, left, total, damage] {
        ShowHit(left, total, damage);
    })->SetTarget(GetGameObject());
}

void Zombie::ShowHit(int left, int total, int damage) {
    --_hitsOnTheWay;
    _animator->SetTrigger(HitTrigger);
    _hp->ChangeHP(left, total);
    if (!_damageNumberPrefab.empty() && damage > 0) {
        Engine::GameObject& number = Engine::Templates::Instantiate(_damageNumberPrefab, &GetGameObject());
        if (auto* effect = number.GetComponentInChildren<DamageNumberEffect>(true)) effect->SetAmount(damage);
    }
    if (left > 0) return;
    Engine::Tweens::DelayedCall(BattleTiming::DeathAfterHit, [this] { Fall(); })->SetTarget(GetGameObject());
}

void Zombie::Die() {
    // Also keeps a fall still scheduled by the last hit from playing the death twice.
    if (_fallen) return;
    _dead = true;
    Stop();
    Fall();
}

void Zombie::Fall() {
    if (_fallen) return;
    _fallen = true;
    _animator->SetTrigger(DeathTrigger);
    _sfx.Play("death");
}

void Zombie::Stop() {
    StopAllRoutines();
    _taskCompleted.Disconnect();
}

} // namespace Core
