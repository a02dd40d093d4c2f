#pragma once

#include "core/levels/Sfx.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class IRandom;
} // namespace Engine

namespace Services {
class CharacterConfig;
class IResourcesStorageService;
class IStaticDataProvider;
class TaskConfig;
} // namespace Services

namespace Core {

class CharacterAnim;

// One survivor of the battle scene: earns bullets every few seconds while shown, fires
// now and then, and when one of its orders is claimed aims at the zombie and shoots: the
// shot leaves at BattleTiming::AimTime and reaches the zombie as it is hit.
class CharacterController final : public Engine::Component {
public:
    static constexpr float ShotSoundDelay = 0.5f;
    static constexpr float EarnEffectLifetime = 5;

    // The balances, the tables, the claim event and the sounds of the current run.
    CharacterController();

    // `name` is the key of the order and character tables.
    void Construct(std::string name, CharacterAnim& anim, Engine::GameObject& bulletsSpawnPoint,
                   std::string bulletsEarnEffectPrefab, Engine::IRandom& random);

    // What a claim's shot is: its template, the layer it flies in (an ancestor of the
    // survivor), where it leaves (in the survivor's own tree) and where it goes, asked when
    // it leaves (none: no zombie to aim at, no shot).
    struct ShotParts {
        std::string Prefab;
        Engine::GameObject* Layer = nullptr;
        Engine::GameObject* Muzzle = nullptr;
        std::function<std::optional<Engine::Vector2>()> Target;
    };
    void SetShot(ShotParts shot) { _shot = std::move(shot); }
    // The shot in flight, if any (for tests and the screen).
    Engine::GameObject* ShotInFlight() const;

    const std::string& CharacterName() const { return _name; }
    const Services::CharacterConfig* Config() const { return _config; }
    void PlayShoot();
    void PlayEarnBullets();
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    void OnTaskCompleted(const Services::TaskConfig* config);
    void FireAtZombie();
    const char* GunSound() const;
    Engine::Routine Payout(float idleTime);
    Engine::Routine ShotSoundLater(bool shotgun);

    std::string _name;
    CharacterAnim* _anim = nullptr;
    Engine::GameObject* _bulletsSpawnPoint = nullptr;
    std::string _bulletsEarnEffectPrefab;
    Engine::IRandom* _random = nullptr;
    Services::IResourcesStorageService& _resources;
    const Services::IStaticDataProvider& _staticData;
    Engine::Event<const Services::TaskConfig*>& _orderClaimed;
    Sfx _sfx;
    const Services::CharacterConfig* _config = nullptr;
    Engine::Connection _taskCompleted;
    ShotParts _shot;
    Engine::Ref<Engine::GameObject> _shotInFlight;
    bool _stopped = false;
};

} // namespace Core
