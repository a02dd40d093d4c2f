#include "core/levels/LevelMediator.h"

#include "core/board/Board.h"
#include "core/characters/CharactersLevel.h"
#include "core/characters/ZombieSpawner.h"
#include "core/clouds/CloudsController.h"
#include "core/tasks/TasksController.h"
#include "data/progress/GameStateProgress.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "infrastructure/registry/AllServices.h"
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

LevelMediator::Dependencies LevelMediator::Dependencies::FromRegistry() {
    auto& services = Infrastructure::AllServices::Container();
    Dependencies made;
    made.Progress = services.Single<Services::IPersistantProgressService>();
    made.SaveLoad = services.Single<Services::ISavedLoadService>();
    made.LevelUp = services.Single<Services::ILevelUpService>();
    made.ItemsStorage = services.Single<Services::IItemsStorageService>();
    made.StaticData = services.Single<Services::IStaticDataProvider>();
    made.Events = services.Single<Services::IGameEventsRaiser>();
    made.Claims = services.Single<Services::IPendingLevelClaim>();
    return made;
}

void LevelMediator::Construct(Parts parts, Dependencies services) {
    if (!parts.Board || !parts.Tasks) throw std::invalid_argument("parts");
    if (!services.Progress || !services.SaveLoad || !services.LevelUp || !services.ItemsStorage || !services.StaticData ||
        !services.Events)
        throw std::invalid_argument("services");
    _parts = parts;
    _services = services;
    _currentGameLevel = _services.Progress->GetProgress<Data::GameStateProgress>().Level;
}

void LevelMediator::StartLevel() {
    if (_started) return;
    _started = true;
    _parts.Tasks->OnLevelStart(_currentGameLevel);
    if (_parts.Clouds) _parts.Clouds->SetupOnLevelStart(_services.LevelUp->CurrentSavedLevel());
    if (_parts.Characters) _parts.Characters->ChooseCharacters();
    if (_parts.ZombieSpawner) _parts.ZombieSpawner->Spawn();
    _allCompleted = _parts.Tasks->AllCompleted.Subscribe([this] { OnAllTasksCompleted(); });
    _levelIncreased = _services.LevelUp->LevelIncreased.Subscribe(
        [this](const std::vector<CellData>& cells, const Services::AddingItemsResult& result) { OnNextExpLevel(cells, result); });
    _canModifyView =
        _services.LevelUp->LevelIncreasedAndCanModifyView.Subscribe([this] { OnExpLevelIncreasedAndCanModifyView(); });
    _services.Events->RaiseLevelStarted(_currentGameLevel);
}

void LevelMediator::Update() {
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

    const Services::GameLevelsDB& levels = _services.StaticData->GameLevelsDB();
    if (levels.Levels().contains(_currentGameLevel)) {
        std::vector<ItemData> reward = levels.GetLevelConfig(_currentGameLevel).Reward().Items();
        _services.ItemsStorage->AddItemsInRandomCellsOrGift(reward);
    }
    _services.Events->RaiseLevelComplete(_currentGameLevel);

    // Written in the same frame as the level advance, so both reach the disk together.
    if (_services.Claims) _services.Claims->Set(_currentGameLevel);
    _currentGameLevel += 1;
    auto& record = _services.Progress->GetProgress<Data::GameStateProgress>();
    record.Level = _currentGameLevel;
    // Completed by the development key with orders left: those orders must not come
    // back as the next level's.
    if (!record.Tasks.AllCompleted()) record.Tasks = Data::AllTasksProgress();
    _services.SaveLoad->Save<Data::GameStateProgress>();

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
    _onCanUpdateViewOnLevelUpIncreased = [] {};
    std::function<void()> onNeedShow;
    _parts.Board->FillPredefinedCellsAndItemsOnLevelUnlock(unlockedItems, addingItemsResult.BoardItems, onNeedShow);
    _onCanUpdateViewOnLevelUpIncreased = [onNeedShow] {
        if (onNeedShow) onNeedShow();
    };
    _services.Events->RaiseLevelExpIncreased(_services.LevelUp->CurrentSavedLevel());
}

void LevelMediator::OnExpLevelIncreasedAndCanModifyView() {
    TouchLockRequested.Invoke(true);
    int playerLevel = _services.LevelUp->CurrentSavedLevel();
    if (playerLevel <= MaxUnlockLevelUp && _parts.Clouds) _parts.Clouds->AnimateLevelUpdate(playerLevel);
    StartRoutine(RevealLater());
}

Engine::Routine LevelMediator::RevealLater() {
    co_await Engine::WaitForSeconds{RevealDelay};
    TouchLockRequested.Invoke(false);
    if (_onCanUpdateViewOnLevelUpIncreased) _onCanUpdateViewOnLevelUpIncreased();
    _onCanUpdateViewOnLevelUpIncreased = nullptr;
}

void LevelMediator::OnDestroy() {
    _allCompleted.Disconnect();
    _levelIncreased.Disconnect();
    _canModifyView.Disconnect();
}

} // namespace Core
