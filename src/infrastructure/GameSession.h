#pragma once

#include "engine/app/Application.h"
#include "infrastructure/Platform.h"

#include <memory>

namespace Infrastructure {

class GameBootstrapper;

// One run of the game: the application with its frame loop, the first scene with the
// entry object, and the "Game" scene it loads. The binary and the tests both start the
// game through this, so tests exercise the real start-up.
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
    void RunFrames(long long frames);
    // Runs until the game has entered its game scene or `maxFrames` passed; true when entered.
    bool RunUntilEnteredGameScene(long long maxFrames = 600);

private:
    void FlushAnalytics();

    Platform _platform;
    std::unique_ptr<Engine::Application> _application;
    Engine::Connection _frameEnded;
    Engine::Connection _focusChanged;
};

} // namespace Infrastructure
