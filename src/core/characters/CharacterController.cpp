/*
 * Runs one survivor on two kinds of timers. Routines drive the regular bullet payout and the sound
 * of random shots, and end when the survivor is stopped; delayed tweens drive a claim's shot and
 * the removal of the earning effect, and do not depend on those routines. Construct supplies the
 * parts, and Begin starts the clock and the claim subscription once the survivor is both
 * constructed and active. A claim then leads from OnTaskCompleted through a delay to FireAtZombie.
 */
#include "core/characters/CharacterController.h"

#include "core/characters/BattleTiming.h"
#include "core/characters/BulletsEarnEffectPrefab.h"
#include "core/characters/CharacterAnim.h"
#include "core/levels/Sfx.h"
#include "core/tasks/TasksController.h"
#include "engine/device/IRandom.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "infrastructure/registry/GameContext.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CharacterConfig.h"
#include "services/staticdata/tables/CharactersDB.h"
#include "services/staticdata/tables/TaskConfig.h"

#include <cmath>

namespace Core {

namespace {
constexpr const char* BulletSounds[] = {"bullet_1", "bullet_2", "bullet_3"};
} // namespace

CharacterController::CharacterController()
    : _resources(Infrastructure::GameContext::Current().Services().Require<Services::IResourcesStorageService>()),
      _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()),
      _orderClaimed(TasksController::TaskCompleted()) {}

void CharacterController::Construct(std::string name, CharacterAnim& anim, Engine::GameObject& bulletsSpawnPoint,
                                    std::string bulletsEarnEffectPrefab, Engine::IRandom& random) {
    _name = std::move(name);
    _anim = &anim;
    _bulletsSpawnPoint = &bulletsSpawnPoint;
    _bulletsEarnEffectPrefab = std::move(bulletsEarnEffectPrefab);
    _random = &random;
    // OnEnable may have run before the parts were known and done nothing, so an active survivor is
    // started here. An inactive one waits for OnEnable.
    if (GetGameObject().ActiveInHierarchy()) Begin();
}

void CharacterController::OnEnable() {
    // Before Construct there is no name to look up in the character table.
    if (_anim) Begin();
}

void CharacterController::OnDisable() { _taskCompleted.Disconnect(); }

// Each time the survivor appears: a fresh payout clock, nothing owed for time away.
void CharacterController::Begin() {
    // Ending the old routines and subscription first means a repeated start never pays twice or
    // answers one claim twice.
    StopAllRoutines();
    _taskCompleted.Disconnect();
    _config = &_staticData.CharactersDB().GetCharacterConfig(_name);
    _stopped = false;
    StartRoutine(Payout(static_cast<float>(_config->IdleTime())));
    _taskCompleted = _orderClaimed.Subscribe([this](const Services::TaskConfig* config) { OnTaskCompleted(config); });
}

void CharacterController::Stop() {
    // The claim subscription is kept on purpose of the flow: claims still cheer and shoot, while
    // payouts and random shots end. Begin clears the flag when the survivor appears again.
    _stopped = true;
    StopAllRoutines();
}

Engine::Routine CharacterController::Payout(float idleTime) {
    while (true) {
        // The wait comes before the payment, so with an idle time of 5 the first bullets arrive
        // after 5 seconds, not at once.
        co_await Engine::WaitForSeconds{idleTime};
        _resources.AddValue<Services::BulletsProgress>(_config->EarnCount());
        PlayEarnBullets();
    }
}

// Only sound and picture: the balance is changed by Payout, so calling this alone earns nothing.
void CharacterController::PlayEarnBullets() {
    // The range must match the three entries of BulletSounds.
    _sfx.Play(BulletSounds[_random->Range(0, 3)]);
    if (_bulletsEarnEffectPrefab.empty()) return;
    Engine::GameObject& effect = Engine::Templates::Instantiate(_bulletsEarnEffectPrefab, _bulletsSpawnPoint);
    if (auto* prefab = effect.GetComponentInChildren<BulletsEarnEffectPrefab>(true)) prefab->SetAmount(_config->EarnCount());
    // The effect may be destroyed before its time is up; the Ref lets the delayed call notice that
    // and skip it.
    Engine::Ref<Engine::GameObject> shown(&effect);
    Engine::Tweens::DelayedCall(EarnEffectLifetime, [shown] {
        if (shown) Engine::GameObject::Destroy(shown.Get());
    })->SetTarget(effect);
}

void CharacterController::PlayShoot() {
    if (_stopped || !GetGameObject().ActiveInHierarchy()) return;
    // A claim's volley is not cut short by a shot at random.
    if (_anim->PlayingOrderComplete()) return;
    _anim->PlayShoot(*_random);
    // As a routine, the delayed sound is dropped if the survivor is stopped before it is due.
    StartRoutine(ShotSoundLater(_name == "billy"));
}

const char* CharacterController::GunSound() const { return _name == "billy" ? "shotgun" : "uzi_shots"; }

Engine::Routine CharacterController::ShotSoundLater(bool shotgun) {
    co_await Engine::WaitForSeconds{ShotSoundDelay};
    _sfx.Play(shotgun ? "shotgun" : "uzi_shots");
}

void CharacterController::OnTaskCompleted(const Services::TaskConfig* config) {
    // Every survivor hears every claim, so each picks out the orders that carry its own name.
    if (!config || config->Character() != _name) return;
    _anim->PlayOrderComplete();
    _sfx.Play(_name == "billy" ? "billie" : "rebekka");
    // The last claim stops the scene first; its shot still flies, it is the one that fells.
    Engine::Tweens::DelayedCall(BattleTiming::AimTime, [this] { FireAtZombie(); })->SetTarget(GetGameObject());
}

void CharacterController::FireAtZombie() {
    _sfx.Play(GunSound());
    // The gun sound has already played, so a survivor without a template, layer or target still
    // sounds as if it fired.
    if (_shot.Prefab.empty() || !_shot.Layer || !_shot.Target) return;
    // Asked now and not at the claim, so the shot goes to where the target is after the aiming
    // delay.
    std::optional<Engine::Vector2> to = _shot.Target();
    if (!to) return;
    // Without a muzzle the shot leaves from the survivor's own position.
    Engine::Vector2 from = (_shot.Muzzle ? *_shot.Muzzle : GetGameObject()).GetTransform().Position();
    Engine::GameObject& shot = Engine::Templates::Instantiate(_shot.Prefab, _shot.Layer);
    Engine::Transform& transform = shot.GetTransform();
    transform.SetPosition(from);
    Engine::Vector2 way = *to - from;
    // atan2 gives radians and the factor turns them into degrees: a way of (0, 10) gives about
    // 1.5708, which becomes 90.
    transform.SetLocalRotation(std::atan2(way.y, way.x) * 57.29578f);
    _shotInFlight = &shot;
    Engine::GameObject* flying = &shot;
    // The flight takes 0.2 seconds after 0.3 of aiming, so the shot arrives at 0.5, which is
    // BattleTiming::HitAt.
    Engine::Tweens::Move(transform, *to, BattleTiming::ShotFlight)->SetEase(Engine::Ease::Linear).OnComplete([flying] {
        Engine::GameObject::Destroy(flying);
    });
}

Engine::GameObject* CharacterController::ShotInFlight() const { return _shotInFlight.Get(); }

} // namespace Core
