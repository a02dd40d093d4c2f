/*
 * Fills the progress service with the stored records, or with defaults, and moves on to loading
 * the scene. This happens in one pass inside Enter, so the states that follow can read any of
 * these records.
 */
#include "infrastructure/states/LoadProgressState.h"

#include "infrastructure/states/IGameStateMachine.h"
#include "infrastructure/states/LoadGameSceneState.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"

namespace Infrastructure {

LoadProgressState::LoadProgressState(IGameStateMachine& stateMachine, Services::IPersistantProgressService& progress,
                                     Services::ISavedLoadService& saveLoad, Services::IStaticDataProvider& staticData,
                                     Services::IResourcesStorageService& resources)
    : _stateMachine(stateMachine), _progress(progress), _saveLoad(saveLoad), _staticData(staticData), _resources(resources) {}

void LoadProgressState::Enter() {
    LoadOrCreate();
    _stateMachine.Enter<LoadGameSceneState>();
}

// New records are not written here: each is saved the first time its owner changes it.
void LoadProgressState::LoadOrCreate() {
    using namespace Data;
    // This record alone decides whether it is a first launch. If another record is missing, it
    // just gets its defaults and the flag stays untouched.
    if (auto stored = _saveLoad.LoadProgress<GameStateProgress>()) {
        _progress.SetProgress(std::move(*stored));
    } else {
        _progress.SetProgress(Services::NewPlayerProgressFactory::GameState(_staticData));
        // EnterGameSceneState reads this flag to choose the first screen.
        _progress.SetIsFirstGameLaunch(true);
    }

    _progress.SetProgress(_saveLoad.LoadProgress<ProgressResources>().value_or(ProgressResources()));
    // Must follow the SetProgress of the resources record just above, since the storage service
    // starts from that loaded record.
    _resources.InitOnProgressLoaded();

    _progress.SetProgress(_saveLoad.LoadProgress<ProgressLevelUp>().value_or(ProgressLevelUp()));
    _progress.SetProgress(_saveLoad.LoadProgress<LocalDeviceSettings>().value_or(LocalDeviceSettings()));
    _progress.SetProgress(_saveLoad.LoadProgress<ShopProgress>().value_or(ShopProgress()));
}

} // namespace Infrastructure
