#include "infrastructure/GameBootstrapper.h"

#include "engine/scene/GameObject.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/SceneLoader.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "services/analytics/FirebaseBootstrapper.h"

#include <algorithm>

namespace Infrastructure {

GameBootstrapper::GameBootstrapper(Platform platform) : _platform(platform) {}

GameBootstrapper::~GameBootstrapper() = default;

void GameBootstrapper::ResetForNewRun() {
    _initialized = false;
    _instance = nullptr;
}

void GameBootstrapper::Awake() {
    if (_initialized) {
        // Keeps a single entry object when the first scene is loaded again.
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    _initialized = true;
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
    _instance = this;

    _sceneLoader = std::make_unique<SceneLoader>(*this);
    AllServices& services = AllServices::Container();
    _firebaseBootstrapper = std::make_unique<Services::FirebaseBootstrapper>();
    _stateMachine = std::make_unique<GameStateMachine>(*_sceneLoader, *this, services, *this, *_firebaseBootstrapper, _platform);
    _stateMachine->Enter<BootstrapState>();
}

void GameBootstrapper::Update() {
    // Read the list afresh for each index: a listener registered now is called in this pass.
    for (std::size_t i = 0; i < _updateListeners.size(); ++i) _updateListeners[i]->Update();
}

void GameBootstrapper::OnDestroy() {
    if (_instance != this) return;
    AllServices::Container().DisposeAll();
    _instance = nullptr;
}

Engine::RoutineHandle GameBootstrapper::StartCoroutine(Engine::Routine routine) { return StartRoutine(std::move(routine)); }

void GameBootstrapper::StopCoroutine(Engine::RoutineHandle handle) { StopRoutine(handle); }

void GameBootstrapper::Register(IUpdateListener* listener) { _updateListeners.push_back(listener); }

void GameBootstrapper::Unregister(IUpdateListener* listener) {
    auto it = std::find(_updateListeners.begin(), _updateListeners.end(), listener);
    if (it != _updateListeners.end()) _updateListeners.erase(it);
}

void GameBootstrapper::OnApplicationFocus(bool hasFocus) { _focusChanged.Invoke(hasFocus); }

} // namespace Infrastructure
