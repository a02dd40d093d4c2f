#include "infrastructure/states/LoadGameSceneState.h"

#include "infrastructure/SceneLoader.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/IGameStateMachine.h"

namespace Infrastructure {

void LoadGameSceneState::Enter() {
    _sceneLoader.LoadScene(GameSceneName, [this] { _stateMachine.Enter<EnterGameSceneState>(); }, Delay);
}

} // namespace Infrastructure
