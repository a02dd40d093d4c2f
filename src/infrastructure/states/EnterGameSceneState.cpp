#include "infrastructure/states/EnterGameSceneState.h"

#include "engine/log/Log.h"
#include "services/gametime/IGameTimeService.h"
#include "services/progress/IPersistantProgressService.h"

namespace Infrastructure {

void EnterGameSceneState::Enter() {
    _gameTime.Initialize();
    _firstScreen = _progress.IsFirstGameLaunch() ? "UIScreenGame" : "UIScreenLevelMap";
    Engine::Log::Info("entered the game scene; first screen " + _firstScreen);
    _enteredGameScene = true;
}

} // namespace Infrastructure
