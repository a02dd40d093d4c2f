#include "infrastructure/GameBootstrapper.h"

#include "engine/app/Application.h"
#include "engine/device/IDeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/SceneLoader.h"
#include "infrastructure/registry/GameContext.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "services/analytics/FirebaseBootstrapper.h"
#include "ui/screens/LoadingScreen.h"

#include <algorithm>

namespace Infrastructure {

GameBootstrapper::GameBootstrapper(Platform platform) : _context(GameContext::Current()), _platform(platform) {}

GameBootstrapper::~GameBootstrapper() = default;

GameBootstrapper::Entry& GameBootstrapper::RunEntry(GameContext& context) { return context.State<Entry>(); }

bool GameBootstrapper::Initialized() { return RunEntry(GameContext::Current()).Initialized; }

GameBootstrapper* GameBootstrapper::Instance() { return RunEntry(GameContext::Current()).Instance.Get(); }

void GameBootstrapper::Awake() {
    Entry& entry = RunEntry(_context);
    if (entry.Initialized) {
        // Keeps a single entry object when the first scene is loaded again.
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    entry.Initialized = true;
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
    entry.Instance = this;

    // Before the services: the first frame shows the loading screen, never a flat colour.
    UI::LoadingScreen::Create(_platform.Device.ApplicationVersion());
    _sceneLoader = std::make_unique<SceneLoader>(*this);
    _firebaseBootstrapper = std::make_unique<Services::FirebaseBootstrapper>();
    StartRoutine(BootAfterFirstFrame());
}

Engine::Routine GameBootstrapper::BootAfterFirstFrame() {
    // The services (tables, the outside SDKs, the notification service) come after the
    // loading screen has been shown once: on a busy machine they are what makes a player
    // wait for a window with nothing in it.
    co_await Engine::WaitUntil{[] {
        Engine::Application* app = Engine::Application::Current();
        return !app || app->FramesRun() >= 1;
    }};
    _stateMachine = std::make_unique<GameStateMachine>(*_sceneLoader, *this, _context, *this, *_firebaseBootstrapper, _platform);
    _stateMachine->Enter<BootstrapState>();
}

void GameBootstrapper::Update() {
    // Read the list afresh for each index: a listener registered now is called in this pass.
    for (std::size_t i = 0; i < _updateListeners.size(); ++i) _updateListeners[i]->Update();
}

void GameBootstrapper::OnDestroy() {
    Entry& entry = RunEntry(_context);
    if (entry.Instance.Get() != this) return;
    _context.Services().DisposeAll();
    entry.Instance = nullptr;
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
