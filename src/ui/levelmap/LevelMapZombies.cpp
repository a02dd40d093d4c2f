/*
 * Keeps the map's zombies in step with the saved level. Construct gathers and numbers them, sets
 * their resting state and then subscribes to the closing of the level-complete window, which burns
 * at most one zombie each time. Both steps look up a zombie's level by its number in
 * ZombiesToKill.
 */
#include "ui/levelmap/LevelMapZombies.h"

#include "data/progress/GameStateProgress.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "ui/levelmap/LevelMapZombie.h"
#include "ui/windows/WindowOrdersCompleted.h"

#include <stdexcept>

namespace UI {

LevelMapZombies::LevelMapZombies()
    : _progress(Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()),
      _levelCompleteWindowClosed(WindowOrdersCompleted::Closed()) {}

void LevelMapZombies::Construct(const Services::GameLevelsDB& levelConfigs) {
    _levelConfigs = &levelConfigs;
    _zombies = GetGameObject().GetComponentsInChildren<LevelMapZombie>(false);
    SetStateImmediately();
    _windowClosed = _levelCompleteWindowClosed.Subscribe([this] { TryKillOnLevelComplete(); });
}

int LevelMapZombies::CurrentLevel() const { return _progress.GetProgress<Data::GameStateProgress>().Level; }

int LevelMapZombies::MinLevelToSeeZombie(int zombieNumber) const {
    auto found = _levelConfigs->ZombiesToKill().find(zombieNumber);
    // A zombie without an entry in the table throws, so markers and table have to match.
    if (found == _levelConfigs->ZombiesToKill().end()) throw std::out_of_range("zombieNumber");
    return found->second;
}

void LevelMapZombies::SetStateImmediately() {
    int current = CurrentLevel();
    for (std::size_t i = 0; i < _zombies.size(); ++i) {
        LevelMapZombie& zombie = *_zombies[i];
        zombie.Number = static_cast<int>(i) + 1;
        zombie.GetGameObject().SetActive(true);
        // With current at 4, zombies of levels up to 3 lie as remains and that of level 4 still
        // stands. At level 1 the table is not consulted.
        if (current >= 2 && MinLevelToSeeZombie(zombie.Number) < current) zombie.ShowRemains();
    }
}

void LevelMapZombies::TryKillOnLevelComplete() {
    int current = CurrentLevel();
    if (current == 1) return;
    for (LevelMapZombie* zombie : _zombies) {
        // The zombie of level 3 burns when the saved level has become 4. The first match ends the
        // search.
        if (MinLevelToSeeZombie(zombie->Number) + 1 != current) continue;
        zombie->GetGameObject().SetActive(true);
        StartRoutine(BurnLater(zombie));
        return;
    }
}

Engine::Routine LevelMapZombies::BurnLater(Engine::Ref<LevelMapZombie> zombie) {
    co_await Engine::WaitForSeconds{BurnDelay};
    if (zombie) zombie->Die();
}

void LevelMapZombies::OnDestroy() { _windowClosed.Disconnect(); }

} // namespace UI
