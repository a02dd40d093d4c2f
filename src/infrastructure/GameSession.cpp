#include "infrastructure/GameSession.h"

#include "engine/scene/GameObject.h"
#include "infrastructure/GameBootstrapper.h"

namespace Infrastructure {

GameSession::GameSession(std::unique_ptr<Engine::IBackend> backend, Platform platform) : _platform(platform) {
    _application = std::make_unique<Engine::Application>(std::move(backend), &_platform.Store, FirstSceneName);
    // The game scene's content is built by the screens when they open.
    _application->GetWorld().RegisterScene(GameSceneName, [](Engine::Scene&) {});
    Engine::GameObject& entry = Engine::GameObject::Create("GameBootstrapper");
    entry.AddComponent<GameBootstrapper>(_platform);
}

GameSession::~GameSession() { _application.reset(); }

void GameSession::RunFrames(long long frames) { _application->Run(_application->FramesRun() + frames); }

bool GameSession::RunUntilEnteredGameScene(long long maxFrames) {
    for (long long i = 0; i < maxFrames && !_context.EnteredGameScene(); ++i) _application->Step();
    return _context.EnteredGameScene();
}

} // namespace Infrastructure
