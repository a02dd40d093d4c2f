#pragma once

#include "infrastructure/states/IState.h"

#include <string>

namespace Services {
class IPersistantProgressService;
class IGameTimeService;
}

namespace Infrastructure {

class IGameStateMachine;

// The last start-up state: builds the interface roots and opens the first screen,
// the game screen on the very first launch and the level map otherwise.
class EnterGameSceneState final : public IState {
public:
    EnterGameSceneState(IGameStateMachine& stateMachine, Services::IPersistantProgressService& progress,
                        Services::IGameTimeService& gameTime)
        : _stateMachine(stateMachine), _progress(progress), _gameTime(gameTime) {}

    void Enter() override;
    void Exit() override {}

    static bool EnteredGameScene() { return _enteredGameScene; }
    static void ResetForNewRun() { _enteredGameScene = false; }
    // Which screen the start-up opened ("UIScreenGame" or "UIScreenLevelMap").
    const std::string& FirstScreen() const { return _firstScreen; }

private:
    static inline bool _enteredGameScene = false;

    IGameStateMachine& _stateMachine;
    Services::IPersistantProgressService& _progress;
    Services::IGameTimeService& _gameTime;
    std::string _firstScreen;
};

} // namespace Infrastructure
