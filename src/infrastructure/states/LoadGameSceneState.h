/*
 * Waits for the game scene to load and then enters the last start-up state from the loader's
 * callback. The callback captures this state, so the state must outlive the load.
 */
#pragma once

#include "infrastructure/states/IState.h"
#include "ui/screens/LoadingScreen.h"

namespace Infrastructure {

class IGameStateMachine;
class SceneLoader;
struct ICoroutineRunner;

class LoadGameSceneState final : public IState {
public:
    static constexpr const char* GameSceneName = "Game";
    // Goes to both the loading bar and the scene loader, which keeps the two in step.
    static constexpr float Delay = 2.0f;

    LoadGameSceneState(SceneLoader& sceneLoader, IGameStateMachine& stateMachine, UI::LoadingScreen::Shown& loading)
        : _sceneLoader(sceneLoader), _stateMachine(stateMachine), _loading(loading) {}

    void Enter() override;
    void Exit() override {}

private:
    SceneLoader& _sceneLoader;
    IGameStateMachine& _stateMachine;
    UI::LoadingScreen::Shown& _loading;
};

} // namespace Infrastructure
