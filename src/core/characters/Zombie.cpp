#include "core/characters/Zombie.h"

#include "core/characters/ZombieHP.h"
#include "core/levels/Sfx.h"
#include "core/tasks/AllTasksProgressFactory.h"
#include "core/tasks/TasksController.h"
#include "engine/anim/AmbientMotion.h"
#include "engine/anim/Animator.h"
#include "engine/device/IRandom.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/GameContext.h"

namespace Core {

namespace {
constexpr const char* AttackSounds[] = {"attack_1", "attack_2", "attack_3"};
} // namespace

Zombie::Zombie()
    : _allTasksProgress(Infrastructure::GameContext::Current().State<AllTasksProgressFactory>()),
      _orderClaimed(TasksController::TaskCompleted()) {}

void Zombie::Construct(Engine::IRandom& random) {
    _random = &random;
    if (GetGameObject().ActiveInHierarchy()) Begin();
}

void Zombie::OnEnable() {
    if (_random) Begin();
}

void Zombie::OnDisable() { _taskCompleted.Disconnect(); }

void Zombie::Begin() {
    StopAllRoutines();
    _taskCompleted.Disconnect();
    const Data::AllTasksProgress& tasks = _allTasksProgress.Get();
    int total = static_cast<int>(tasks.MultipleItemsTaskProgresses().size());
    int left = total - tasks.CompletedCount();
    // A resumed level shows the damage already done.
    _hp->SetHP(left, total);
    if (total > 0 && left <= 0) {
        _dead = true;
        _animator->Play(DeathTrigger, 1);
        return;
    }
    StartRoutine(Attacks());
    _taskCompleted = _orderClaimed.Subscribe([this](const Services::TaskConfig* config) { OnTaskComplete(config); });
}

Engine::Routine Zombie::Attacks() {
    while (true) {
        co_await Engine::WaitForSeconds{_random->Range(MinAttackDelay, MaxAttackDelay)};
        // An idle motion like the sway: nobody is looking, so no lunge until the next touch.
        if (Engine::AmbientMotion::Resting()) continue;
        _animator->SetTrigger(AttackTrigger);
        _sfx.Play(AttackSounds[_random->Range(0, 3)]);
    }
}

void Zombie::OnTaskComplete(const Services::TaskConfig*) {
    if (_dead) return;
    const Data::AllTasksProgress& tasks = _allTasksProgress.Get();
    int total = static_cast<int>(tasks.MultipleItemsTaskProgresses().size());
    int left = total - tasks.CompletedCount();
    _hp->ChangeHP(left, total);
    if (left <= 0) Die();
}

void Zombie::Die() {
    if (_dead) return;
    _dead = true;
    Stop();
    _animator->SetTrigger(DeathTrigger);
    _sfx.Play("death");
}

void Zombie::Stop() {
    StopAllRoutines();
    _taskCompleted.Disconnect();
}

} // namespace Core
