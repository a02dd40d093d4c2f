/*
 * Runs one game from start-up to tear-down and lets a caller step it by frames. The constructor
 * builds the application on the platform's store, hooks the analytics flush to its events and
 * creates the entry object, which carries the start-up on as frames run. For scripted checks, the
 * session can also compare the screen with what the store holds. The order of construction and
 * destruction matters, because scene objects use the context and the platform until the
 * application is gone.
 */
#include "infrastructure/GameSession.h"

#include "core/backpack/BackpackSceneCheck.h"
#include "core/backpack/BackpackView.h"
#include "core/board/Board.h"
#include "core/board/BoardSceneCheck.h"
#include "data/progress/GameStateProgress.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/IKeyValueStore.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "services/analytics/IAnalyticsSink.h"

#include <exception>

namespace Infrastructure {

GameSession::GameSession(std::unique_ptr<Engine::IBackend> backend, Platform platform) : _platform(platform) {
    // The store's address is taken from the member, not the parameter, which is gone when the
    // constructor returns.
    _application = std::make_unique<Engine::Application>(std::move(backend), &_platform.Store, FirstSceneName);
    // The game scene's content is built by the screens when they open.
    _application->GetWorld().RegisterScene(GameSceneName, [](Engine::Scene&) {});
    // Analytics are written with the store's commit: after every frame and when the
    // game goes to the background.
    _frameEnded = _application->FrameEnded.Subscribe([this] { FlushAnalytics(); });
    _focusChanged = _application->FocusChanged.Subscribe([this](bool focus) {
        if (!focus) FlushAnalytics();
    });
    Engine::GameObject& entry = Engine::GameObject::Create("GameBootstrapper");
    entry.AddComponent<GameBootstrapper>(_platform);
}

// The handlers are disconnected first so that tear-down cannot call back into the session. The
// last flush comes after the application is gone, to include events recorded while its objects
// were being destroyed.
GameSession::~GameSession() {
    _frameEnded.Disconnect();
    _focusChanged.Disconnect();
    _application.reset();
    FlushAnalytics();
}

void GameSession::FlushAnalytics() {
    if (_platform.Analytics) _platform.Analytics->Flush();
}

// Run takes a total frame count, not a number of further frames: after 10 frames, RunFrames(5)
// asks for 15.
void GameSession::RunFrames(long long frames) { _application->Run(_application->FramesRun() + frames); }

bool GameSession::RunUntilEnteredGameScene(long long maxFrames) {
    // The condition is tested before each step, so a session already in the game scene runs no
    // frame.
    for (long long i = 0; i < maxFrames && !_context.EnteredGameScene(); ++i) _application->Step();
    return _context.EnteredGameScene();
}

std::string GameSession::BoardDisagreement() const {
    // Any link of this chain may still be null during start-up; that counts as no board shown, not
    // as a disagreement.
    GameBootstrapper* bootstrapper = GameBootstrapper::Instance();
    auto* machine = bootstrapper ? bootstrapper->StateMachine() : nullptr;
    auto* state = machine ? machine->GetState<EnterGameSceneState>() : nullptr;
    const UI::GameScreenComposer::Screen* screen = state ? state->ShownGameScreen() : nullptr;
    const Core::Board* board = screen ? screen->Board.Get() : nullptr;
    if (!board) return {};
    // Records saved this frame are written at its end; the check runs just before.
    _platform.Store.WriteHeld();
    std::string text = _platform.Store.GetString(std::string(Data::GameStateProgress::TypeName));
    if (text.empty()) return "the board is shown but no board is saved";
    Data::GameStateProgress saved;
    try {
        saved = Engine::FromJson<Data::GameStateProgress>(text);
    } catch (const std::exception& error) {
        // Unreadable saved text is returned as a disagreement, so the caller handles one kind of
        // result.
        return std::string("the saved game state cannot be read: ") + error.what();
    }
    std::string problem = Core::BoardSceneCheck::Disagreement(*board, saved.BoardState);
    // The backpack is compared only when the board agrees, so the board's problem is reported
    // first.
    if (problem.empty() && screen->Backpack)
        problem = Core::BackpackSceneCheck::Disagreement(*screen->Backpack, saved.BackpackProgress);
    return problem;
}

} // namespace Infrastructure
