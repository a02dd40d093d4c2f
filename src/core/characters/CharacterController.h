#pragma once

#include "core/levels/Sfx.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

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
// now and then and cheers when one of its orders is claimed.
class CharacterController final : public Engine::Component {
public:
    static constexpr float ShotSoundDelay = 0.5f;
    static constexpr float EarnEffectLifetime = 5;

    // The balances, the tables, the claim event and the sounds of the current run.
    CharacterController();

    // `name` is the key of the order and character tables.
    void Construct(std::string name, CharacterAnim& anim, Engine::GameObject& bulletsSpawnPoint,
                   std::string bulletsEarnEffectPrefab, Engine::IRandom& random);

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
    bool _stopped = false;
};

} // namespace Core
