/*
 * Declares the state between bootstrap and scene loading. It holds only references to services, so
 * they must outlive it, and it keeps no progress itself: the records go into the progress service.
 * Enter finishes by entering the next state, so a caller gets control back only after that switch.
 */
#pragma once

#include "infrastructure/states/IState.h"

namespace Services {
class IPersistantProgressService;
class ISavedLoadService;
class IStaticDataProvider;
class IResourcesStorageService;
} // namespace Services

namespace Infrastructure {

class IGameStateMachine;

// Loads every progress record, or creates it with a new player's defaults.
class LoadProgressState final : public IState {
public:
    LoadProgressState(IGameStateMachine& stateMachine, Services::IPersistantProgressService& progress,
                      Services::ISavedLoadService& saveLoad, Services::IStaticDataProvider& staticData,
                      Services::IResourcesStorageService& resources);

    void Enter() override;
    void Exit() override {}

private:
    void LoadOrCreate();

    IGameStateMachine& _stateMachine;
    Services::IPersistantProgressService& _progress;
    Services::ISavedLoadService& _saveLoad;
    Services::IStaticDataProvider& _staticData;
    Services::IResourcesStorageService& _resources;
};

} // namespace Infrastructure
