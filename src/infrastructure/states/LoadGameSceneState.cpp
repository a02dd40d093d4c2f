#include "infrastructure/states/LoadGameSceneState.h"

#include "infrastructure/SceneLoader.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/IGameStateMachine.h"

namespace Infrastructure {

void LoadGameSceneState::Enter() {
    // The records are read when this state begins; the bar then follows the scene's wait.
    _loading.Report(UI::LoadingScreen::Step::ProgressLoaded, 0);
    _loading.Report(UI::LoadingScreen::Step::SceneLoading, Delay);
    _sceneLoader.LoadScene(
        GameSceneName, [this] { _stateMachine.Enter<EnterGameSceneState>(); }, Delay);
}

} // namespace Infrastructure
