#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Services {
class GameLevelsDB;
class IPersistantProgressService;
} // namespace Services

namespace UI {

class LevelMapZombie;

// The zombie markers of the map: those of levels not yet won stand, and the one of the
// level just won reappears and burns once the level-complete window has closed.
class LevelMapZombies final : public Engine::Component {
public:
    static constexpr float BurnDelay = 1;

    // The saved game level and the level-complete window of the current run.
    LevelMapZombies();

    // Collects the active markers among the children and shows them at rest.
    void Construct(const Services::GameLevelsDB& levelConfigs);
    void TryKillOnLevelComplete();
    int MinLevelToSeeZombie(int zombieNumber) const;
    int PrevProgressLevel() const { return CurrentLevel() - 1; }
    const std::vector<LevelMapZombie*>& Zombies() const { return _zombies; }

protected:
    void OnDestroy() override;

private:
    void SetStateImmediately();
    int CurrentLevel() const;
    Engine::Routine BurnLater(Engine::Ref<LevelMapZombie> zombie);

    const Services::IPersistantProgressService& _progress;
    Engine::Event<>& _levelCompleteWindowClosed;
    const Services::GameLevelsDB* _levelConfigs = nullptr;
    std::vector<LevelMapZombie*> _zombies;
    Engine::Connection _windowClosed;
};

} // namespace UI
