#pragma once

#include "data/items/CellData.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "services/itemsstorage/AddingItemsResult.h"

#include <functional>
#include <vector>

namespace Services {
class IGameEventsRaiser;
class IItemsStorageService;
class ILevelUpService;
class IPendingLevelClaim;
class IPersistantProgressService;
class ISavedLoadService;
class IStaticDataProvider;
} // namespace Services

namespace Core {

class Board;
class CharactersLevel;
class CloudsController;
class TasksController;
class ZombieSpawner;

// Runs one game level on the game screen: starts it with its orders, clouds and zombie,
// completes it when the last order is claimed (reward, next level saved, frozen board,
// then the level-complete window) and places what a claimed player level opens.
// The interface is the screen's: the flow asks for touches to be held and for the
// level-complete window through its events.
class LevelMediator final : public Engine::Component {
public:
    static constexpr int MaxUnlockLevelUp = 7;
    static constexpr float CompleteWindowDelay = 2.5f;
    static constexpr float RevealDelay = 1;

    struct Parts {
        Board* Board = nullptr;
        TasksController* Tasks = nullptr;
        CloudsController* Clouds = nullptr;
        CharactersLevel* Characters = nullptr;
        ZombieSpawner* ZombieSpawner = nullptr;
    };
    // The services of the current run.
    LevelMediator();

    // True while the flow animates (the completed level, a player level's reveal) and
    // touches must wait; false when they may go on.
    Engine::Event<bool> TouchLockRequested;
    // CompleteWindowDelay after the level was completed, with the level's orders.
    Engine::Event<TasksController*> CompleteWindowRequested;

    // The board must already stand (started from the saved board or afresh).
    void Construct(Parts parts);
    // Orders, characters, zombie and listeners of the saved game level; once.
    void StartLevel();

    void OnAllTasksCompleted();
    void OnNextExpLevel(const std::vector<CellData>& unlockedItems, const Services::AddingItemsResult& addingItemsResult);
    void OnExpLevelIncreasedAndCanModifyView();

    int CurrentGameLevel() const { return _currentGameLevel; }
    bool LevelCompleted() const { return _levelCompleted; }
    // Development builds: the A key completes the level at once.
    static constexpr bool DevKeyEnabled() {
#ifdef DUSTLANTERN_DEV_BUILD
        return true;
#else
        return false;
#endif
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine OpenCompletedWindowLater();
    Engine::Routine RevealLater();

    Services::IPersistantProgressService& _progress;
    Services::ISavedLoadService& _saveLoad;
    Services::ILevelUpService& _levelUp;
    Services::IItemsStorageService& _itemsStorage;
    const Services::IStaticDataProvider& _staticData;
    Services::IGameEventsRaiser& _events;
    Services::IPendingLevelClaim& _claims;
    Parts _parts;
    int _currentGameLevel = 0;
    bool _started = false;
    bool _levelCompleted = false;
    std::function<void()> _onCanUpdateViewOnLevelUpIncreased;
    Engine::Connection _allCompleted;
    Engine::Connection _levelIncreased;
    Engine::Connection _canModifyView;
};

} // namespace Core
