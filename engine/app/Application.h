#pragma once

#include "engine/backend/IBackend.h"
#include "engine/events/Event.h"
#include "engine/scene/World.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class EngineContext;
class IKeyValueStore;

// The frame loop: each frame reads input and focus from the backend, advances time,
// steps the world, draws, and commits the store's writes of the frame together.
// It owns the engine context of its run, current from construction to destruction (and
// during each of its frames), so a second application starts from nothing of the first.
class Application {
public:
    Application(std::unique_ptr<IBackend> backend, IKeyValueStore* store, const std::string& firstSceneName = "Main");
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The current engine context's application, or null.
    static Application* Current();

    EngineContext& Context() { return *_context; }
    World& GetWorld() { return _world; }
    IBackend& Backend() { return *_backend; }
    bool HasFocus() const { return _hasFocus; }

    // Raised before the frame's updates, for each event other than quit and focus.
    Event<const InputEvent&> InputReceived;
    Event<bool> FocusChanged;
    // Raised once time has advanced and before tweens and the world's step: work handed
    // over from other threads runs here, ahead of everything else of the frame.
    Event<> FrameStarted;
    // Raised after the world has been drawn.
    Event<> FrameEnded;

    void Step();
    // Runs until a quit is asked for or after maxFrames frames (negative: no limit).
    void Run(long long maxFrames = -1);
    void Quit() { _quitRequested = true; }
    // The player asked the window to close (its close button). The handler returns true
    // when the game answers it itself (asks first); without one, or when it returns false,
    // the application quits.
    void SetCloseRequestHandler(std::function<bool()> handler) { _closeRequestHandler = std::move(handler); }
    // Tells the scene that the game ends (OnApplicationQuit), once, and commits what it
    // saves. Run does it when a quit ends the loop; whoever ends a run otherwise calls it.
    void NotifyQuit();
    bool QuitRequested() const { return _quitRequested; }
    long long FramesRun() const { return _framesRun; }

private:
    void HandleEvent(const InputEvent& event);

    // First: current before the world is built, gone after it.
    std::unique_ptr<EngineContext> _context;
    std::unique_ptr<IBackend> _backend;
    IKeyValueStore* _store;
    World _world;
    std::vector<InputEvent> _events;
    std::function<bool()> _closeRequestHandler;
    bool _quitRequested = false;
    bool _hasFocus = true;
    bool _quitNotified = false;
    long long _framesRun = 0;
};

} // namespace Engine
