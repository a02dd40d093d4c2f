#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class IRandom;
}

namespace Services {
class IPersistantProgressService;
}

namespace Core {

class Zombie;

// Creates the zombie of the saved game level under itself, from the template
// "Zombie_<level>", or "Zombie_1" when that level has none.
class ZombieSpawner final : public Engine::Component {
public:
    static constexpr const char* TemplatePrefix = "Zombie_";

    void Construct(Engine::IRandom& random, const Services::IPersistantProgressService& progress) {
        _random = &random;
        _progress = &progress;
    }
    Zombie& Spawn();
    Zombie* Spawned() const { return _zombie; }
    static std::string TemplateFor(int gameLevel);

private:
    Engine::IRandom* _random = nullptr;
    const Services::IPersistantProgressService* _progress = nullptr;
    Zombie* _zombie = nullptr;
};

} // namespace Core
