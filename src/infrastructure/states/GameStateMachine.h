/*
 * Declares the concrete state machine, which adds only construction and disposal to its base.
 * States and switching live in IGameStateMachine, so a new start-up state is registered in the
 * constructor and needs no change here.
 */
#pragma once

#include "infrastructure/Platform.h"
#include "infrastructure/states/IGameStateMachine.h"

namespace Services {
struct IFirebaseBootstrapper;
}

namespace Infrastructure {

class GameContext;
class SceneLoader;
struct ICoroutineRunner;
struct IApplicationFocus;

// The start-up sequence: Bootstrap -> LoadProgress -> LoadGameScene -> EnterGameScene.
class GameStateMachine final : public IGameStateMachine {
public:
    GameStateMachine(SceneLoader& sceneLoader, ICoroutineRunner& runner, GameContext& context, IApplicationFocus& focus,
                     Services::IFirebaseBootstrapper& firebaseBootstrapper, Platform platform);

    void Dispose() override;
};

} // namespace Infrastructure
