#pragma once

#include "engine/scene/Component.h"
#include "infrastructure/registry/IApplicationFocus.h"
#include "infrastructure/registry/ICoroutineRunner.h"
#include "infrastructure/Platform.h"

#include <memory>
#include <vector>

namespace Services {
struct IFirebaseBootstrapper;
}

namespace Infrastructure {

class GameStateMachine;
class SceneLoader;

// The entry object of the first scene. It survives scene changes, owns the start-up
// state machine and runs routines and per-frame listeners for services.
class GameBootstrapper final : public Engine::Component, public ICoroutineRunner, public IApplicationFocus, public IUpdateEmitter {
public:
    explicit GameBootstrapper(Platform platform);
    ~GameBootstrapper() override;

    static bool Initialized() { return _initialized; }
    static GameBootstrapper* Instance() { return _instance; }
    // A fresh process as far as the entry object knows (tests start the game many times).
    static void ResetForNewRun();

    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override;
    void StopCoroutine(Engine::RoutineHandle handle) override;
    Engine::Event<bool>& ApplicationFocusChanged() override { return _focusChanged; }
    void Register(IUpdateListener* listener) override;
    void Unregister(IUpdateListener* listener) override;
    void OnApplicationFocus(bool hasFocus) override;

    GameStateMachine* StateMachine() const { return _stateMachine.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline bool _initialized = false;
    static inline GameBootstrapper* _instance = nullptr;

    Platform _platform;
    std::vector<IUpdateListener*> _updateListeners;
    Engine::Event<bool> _focusChanged;
    std::unique_ptr<SceneLoader> _sceneLoader;
    std::unique_ptr<Services::IFirebaseBootstrapper> _firebaseBootstrapper;
    std::unique_ptr<GameStateMachine> _stateMachine;
};

} // namespace Infrastructure
