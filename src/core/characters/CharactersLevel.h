#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class IRandom;
}

namespace Services {
class IPersistantProgressService;
class IStaticDataProvider;
} // namespace Services

namespace Core {

class CharacterController;

// The survivors of the battle scene: shows those who place the level's orders and lets
// one of them fire every 5 to 20 seconds.
class CharactersLevel final : public Engine::Component {
public:
    static constexpr float MinShootDelay = 5;
    static constexpr float MaxShootDelay = 20;

    void Construct(Engine::IRandom& random, const Services::IPersistantProgressService& progress,
                   const Services::IStaticDataProvider& staticData);
    // Chooses the survivors of the saved game level and starts the firing; at the first
    // frame, or earlier when called.
    void ChooseCharacters();
    // No more firing and no more payouts (the level is over).
    void Stop();

    const std::vector<CharacterController*>& Characters() const { return _characters; }
    const std::vector<CharacterController*>& CharactersActivated() const { return _charactersActivated; }

protected:
    void Start() override;

private:
    Engine::Routine Firing();

    Engine::IRandom* _random = nullptr;
    const Services::IPersistantProgressService* _progress = nullptr;
    const Services::IStaticDataProvider* _staticData = nullptr;
    std::vector<CharacterController*> _characters;
    std::vector<CharacterController*> _charactersActivated;
    bool _chosen = false;
};

} // namespace Core
