#pragma once

#include "infrastructure/states/IState.h"

namespace Services {
class IPersistantProgressService;
class ISavedLoadService;
class IStaticDataProvider;
}

namespace Infrastructure {

class IGameStateMachine;

// Loads every progress record, or creates it with a new player's defaults.
class LoadProgressState final : public IState {
public:
    LoadProgressState(IGameStateMachine& stateMachine, Services::IPersistantProgressService& progress,
                      Services::ISavedLoadService& saveLoad, Services::IStaticDataProvider& staticData);

    void Enter() override;
    void Exit() override {}

private:
    void LoadOrCreate();

    IGameStateMachine& _stateMachine;
    Services::IPersistantProgressService& _progress;
    Services::ISavedLoadService& _saveLoad;
    Services::IStaticDataProvider& _staticData;
};

} // namespace Infrastructure
