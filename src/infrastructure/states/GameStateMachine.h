#pragma once

#include "infrastructure/Platform.h"
#include "infrastructure/states/IGameStateMachine.h"

namespace Services {
struct IFirebaseBootstrapper;
}

namespace Infrastructure {

class AllServices;
class SceneLoader;
struct ICoroutineRunner;
struct IApplicationFocus;

// The start-up sequence: Bootstrap -> LoadProgress -> LoadGameScene -> EnterGameScene.
class GameStateMachine final : public IGameStateMachine {
public:
    GameStateMachine(SceneLoader& sceneLoader, ICoroutineRunner& runner, AllServices& services, IApplicationFocus& focus,
                     Services::IFirebaseBootstrapper& firebaseBootstrapper, Platform platform);

    void Dispose() override;
};

} // namespace Infrastructure
