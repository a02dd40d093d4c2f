/*
 * Carries a game level from start to completion and handles player-level rises that happen along
 * the way. Construct must come first, then StartLevel, which sets up the parts and subscribes to
 * the events that drive the rest. Completion pays and saves at once, while the window follows
 * after a delay. A player-level rise works in two phases: the board is filled first, and a stored
 * callback reveals the result later.
 */
#include "core/levels/LevelMediator.h"

#include "core/board/Board.h"
#include "core/characters/CharactersLevel.h"
#include "core/characters/ZombieSpawner.h"
#include "core/clouds/CloudsController.h"
#include "core/tasks/TasksController.h"
#include "data/progress/GameStateProgress.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "infrastructure/registry/GameContext.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/levelup/ILevelUpService.h"
#include "services/progress/IPendingLevelClaim.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameLevelConfig.h"
#include "services/staticdata/tables/GameLevelsDB.h"

#include <stdexcept>

namespace Core {

namespace {
Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }
} // namespace

LevelMediator::LevelMediator()
    : _progress(Registry().Require<Services::IPersistantProgressService>()),
      _saveLoad(Registry().Require<Services::ISavedLoadService>()), _levelUp(Registry().Require<Services::ILevelUpService>()),
      _itemsStorage(Registry().Require<Services::IItemsStorageService>()),
      _staticData(Registry().Require<Services::IStaticDataProvider>()),
      _events(Registry().Require<Services::IGameEventsRaiser>()), _claims(Registry().Require<Services::IPendingLevelClaim>()) {}

void LevelMediator::Construct(Parts parts) {
    // The board and the tasks are used without further checks, so they are required here; the
    // other parts may be null and are tested at each use.
    if (!parts.Board || !parts.Tasks) throw std::invalid_argument("parts");
    _parts = parts;
    _currentGameLevel = _progress.GetProgress<Data::GameStateProgress>().Level;
}

void LevelMediator::StartLevel() {
    // A second start would subscribe the handlers again and repeat the set-up.
    if (_started) return;
    _started = true;
    _parts.Tasks->OnLevelStart(_currentGameLevel);
    // Two counters are in play: orders follow the game level, while the clouds follow the player
    // level kept by the level-up service.
    if (_parts.Clouds) _parts.Clouds->SetupOnLevelStart(_levelUp.CurrentSavedLevel());
    if (_parts.Characters) _parts.Characters->ChooseCharacters();
    if (_parts.ZombieSpawner) _parts.ZombieSpawner->Spawn();
    _allCompleted = _parts.Tasks->AllCompleted.Subscribe([this] { OnAllTasksCompleted(); });
    _levelIncreased = _levelUp.LevelIncreased.Subscribe(
        [this](const std::vector<CellData>& cells, const Services::AddingItemsResult& result) { OnNextExpLevel(cells, result); });
    _canModifyView = _levelUp.LevelIncreasedAndCanModifyView.Subscribe([this] { OnExpLevelIncreasedAndCanModifyView(); });
    _events.RaiseLevelStarted(_currentGameLevel);
}

void LevelMediator::Update() {
    // Decided at compile time, so other builds do not poll the key at all.
    if constexpr (DevKeyEnabled()) {
        if (Engine::Input::LetterKeyDown('a')) OnAllTasksCompleted();
    }
}

// Runs once per level flow, whoever asks: the last claimed order, or the development
// key. A second call would raise the level and pay the reward twice.
void LevelMediator::OnAllTasksCompleted() {
    if (!_started || _levelCompleted) return;
    _levelCompleted = true;
    Engine::Log::Info("level " + std::to_string(_currentGameLevel) + " completed");

    const Services::GameLevelsDB& levels = _staticData.GameLevelsDB();
    // A level without a row in the table pays nothing but still completes and advances.
    if (levels.Levels().contains(_currentGameLevel)) {
        std::vector<ItemData> reward = levels.GetLevelConfig(_currentGameLevel).Reward().Items();
        _itemsStorage.AddItemsInRandomCellsOrGift(reward);
    }
    // Raised before the number goes up. When level 3 ends, the reward, this event and the claim
    // all use 3, and the saved record then holds 4.
    _events.RaiseLevelComplete(_currentGameLevel);

    // Written in the same frame as the level advance, so both reach the disk together.
    _claims.Set(_currentGameLevel);
    _currentGameLevel += 1;
    auto& record = _progress.GetProgress<Data::GameStateProgress>();
    record.Level = _currentGameLevel;
    // Completed by the development key with orders left: those orders must not come
    // back as the next level's.
    if (!record.Tasks.AllCompleted()) record.Tasks = Data::AllTasksProgress();
    // Saved after both the level and the orders are updated, so the record never pairs the new
    // level with old unfinished orders.
    _saveLoad.Save<Data::GameStateProgress>();

    // Touches stay held until OpenCompletedWindowLater releases them, 2.5 seconds later, just
    // before it asks for the window.
    TouchLockRequested.Invoke(true);
    if (_parts.Characters) _parts.Characters->Stop();
    _parts.Board->SetLevelComplete();
    StartRoutine(OpenCompletedWindowLater());
}

Engine::Routine LevelMediator::OpenCompletedWindowLater() {
    co_await Engine::WaitForSeconds{CompleteWindowDelay};
    TouchLockRequested.Invoke(false);
    CompleteWindowRequested.Invoke(_parts.Tasks);
}

void LevelMediator::OnNextExpLevel(const std::vector<CellData>& unlockedItems,
                                   const Services::AddingItemsResult& addingItemsResult) {
    // Replaces any reveal still waiting from an earlier rise, so it cannot run while the board is
    // being filled.
    _onCanUpdateViewOnLevelUpIncreased = [] {};
    std::function<void()> onNeedShow;
    _parts.Board->FillPredefinedCellsAndItemsOnLevelUnlock(unlockedItems, addingItemsResult.BoardItems, onNeedShow);
    // The board hands back its reveal through onNeedShow, which may be empty. It is captured by
    // value because the local variable is gone by the time the reveal runs.
    _onCanUpdateViewOnLevelUpIncreased = [onNeedShow] {
        if (onNeedShow) onNeedShow();
    };
    _events.RaiseLevelExpIncreased(_levelUp.CurrentSavedLevel());
}

void LevelMediator::OnExpLevelIncreasedAndCanModifyView() {
    TouchLockRequested.Invoke(true);
    int playerLevel = _levelUp.CurrentSavedLevel();
    // Player level 7 still animates the clouds and level 8 does not, but the touch lock and the
    // delayed reveal happen in both cases.
    if (playerLevel <= MaxUnlockLevelUp && _parts.Clouds) _parts.Clouds->AnimateLevelUpdate(playerLevel);
    StartRoutine(RevealLater());
}

Engine::Routine LevelMediator::RevealLater() {
    co_await Engine::WaitForSeconds{RevealDelay};
    TouchLockRequested.Invoke(false);
    if (_onCanUpdateViewOnLevelUpIncreased) _onCanUpdateViewOnLevelUpIncreased();
    // Cleared after use, so a later pass without new items finds nothing to reveal again.
    _onCanUpdateViewOnLevelUpIncreased = nullptr;
}

// The handlers capture this component, so they must be disconnected before it goes away.
void LevelMediator::OnDestroy() {
    _allCompleted.Disconnect();
    _levelIncreased.Disconnect();
    _canModifyView.Disconnect();
}

} // namespace Core
