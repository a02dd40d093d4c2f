#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "infrastructure/Platform.h"
#include "infrastructure/registry/IApplicationFocus.h"
#include "infrastructure/registry/ICoroutineRunner.h"

#include <memory>
#include <vector>

namespace Services {
struct IFirebaseBootstrapper;
}

namespace Infrastructure {

class GameContext;
class GameStateMachine;
class SceneLoader;

// The entry object of the first scene. It survives scene changes, owns the start-up
// state machine and runs routines and per-frame listeners for services.
class GameBootstrapper final : public Engine::Component,
                               public ICoroutineRunner,
                               public IApplicationFocus,
                               public IUpdateEmitter {
public:
    explicit GameBootstrapper(Platform platform);
    ~GameBootstrapper() override;

    // Of the current run (GameContext): set by its first entry object.
    static bool Initialized();
    // The current run's first entry object while it lives.
    static GameBootstrapper* Instance();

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
    // Kept in the run's context.
    struct Entry {
        bool Initialized = false;
        Engine::Ref<GameBootstrapper> Instance;
    };
    static Entry& RunEntry(GameContext& context);
    Engine::Routine BootAfterFirstFrame();

    GameContext& _context;
    Platform _platform;
    std::vector<IUpdateListener*> _updateListeners;
    Engine::Event<bool> _focusChanged;
    std::unique_ptr<SceneLoader> _sceneLoader;
    std::unique_ptr<Services::IFirebaseBootstrapper> _firebaseBootstrapper;
    std::unique_ptr<GameStateMachine> _stateMachine;
};

} // namespace Infrastructure
