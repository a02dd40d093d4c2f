#pragma once

#include "engine/app/Application.h"
#include "infrastructure/Platform.h"
#include "infrastructure/registry/GameContext.h"

#include <memory>
#include <string>

namespace Infrastructure {

class GameBootstrapper;

// One run of the game: its context (the service registry and the run-wide state), the
// application with its frame loop, the first scene with the entry object, and the "Game"
// scene it loads. The binary and the tests both start the game through this, so tests
// exercise the real start-up; each session starts from a fresh context, as a new process
// would.
class GameSession {
public:
    static constexpr const char* FirstSceneName = "Bootstrap";
    static constexpr const char* GameSceneName = "Game";

    GameSession(std::unique_ptr<Engine::IBackend> backend, Platform platform);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    Engine::Application& App() { return *_application; }
    Platform& GetPlatform() { return _platform; }
    GameContext& Context() { return _context; }
    void RunFrames(long long frames);
    // Runs until the game has entered its game scene or `maxFrames` passed; true when entered.
    bool RunUntilEnteredGameScene(long long maxFrames = 600);
    // Where the board on screen and the saved board disagree (Core::BoardSceneCheck), or the
    // backpack strip and the saved backpack (Core::BackpackSceneCheck); empty when they agree
    // or no board is shown. Scripted runs check it after every step.
    std::string BoardDisagreement() const;

private:
    void FlushAnalytics();

    Platform _platform;
    // Made before the application and gone after it: scene objects may use it to the end.
    GameContext _context;
    std::unique_ptr<Engine::Application> _application;
    Engine::Connection _frameEnded;
    Engine::Connection _focusChanged;
};

} // namespace Infrastructure
