#include "engine/app/Application.h"

#include "engine/app/EngineContext.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/tween/TweenManager.h"

#include <string>

namespace Engine {

Application::Application(std::unique_ptr<IBackend> backend, IKeyValueStore* store, const std::string& firstSceneName)
    : _context(std::make_unique<EngineContext>()), _backend(std::move(backend)), _store(store), _world(firstSceneName) {
    _context->SetCurrentApplication(this);
    _context->Actions().SetStore(_store);
    if (_store) _store->SetBatching(true);
}

Application::~Application() {
    EngineContext::Scope use(*_context);
    // The scene goes first: its objects may still save while going away.
    _world.ActiveScene().Unload();
    _world.PersistentScene().Unload();
    // Tweens of this run end here, with their kill callbacks, while what they animate still exists.
    _context->GetTweens().KillAll();
    if (_store) _store->SetBatching(false);
    _context->Actions().SetStore(nullptr);
    _context->SetCurrentApplication(nullptr);
}

Application* Application::Current() {
    EngineContext* context = EngineContext::Find();
    return context ? context->CurrentApplication() : nullptr;
}

namespace {
// What a player does, as opposed to what the system does to the window.
bool ByThePlayer(InputEvent::Type type) {
    switch (type) {
    case InputEvent::Type::PointerDown:
    case InputEvent::Type::PointerUp:
    case InputEvent::Type::PointerMove:
    case InputEvent::Type::Back:
    case InputEvent::Type::Letter:
    case InputEvent::Type::Scroll:
    case InputEvent::Type::FocusGained: return true;
    default: return false;
    }
}
} // namespace

void Application::HandleEvent(const InputEvent& event) {
    _context->GetInput().Feed(event, _context->GetScreen());
    if (ByThePlayer(event.type)) _context->Ambient().NoteInput(_backend->RealtimeSinceStartup());
    switch (event.type) {
    case InputEvent::Type::Quit: _quitRequested = true; break;
    case InputEvent::Type::CloseRequested:
        if (!_closeRequestHandler || !_closeRequestHandler()) _quitRequested = true;
        break;
    case InputEvent::Type::FocusGained:
    case InputEvent::Type::FocusLost: {
        bool focus = event.type == InputEvent::Type::FocusGained;
        if (focus == _hasFocus) break;
        _hasFocus = focus;
        FocusChanged.Invoke(focus);
        _world.BroadcastFocus(focus);
        // Whatever was saved so far must survive the game being killed in the background,
        // or the device losing power while the player is away.
        if (!focus && _store) _store->CommitDurably();
        break;
    }
    default:
        _context->Actions().Run([&] { return std::string("the input ") + InputEvent::TypeName(event.type); },
                                [&] { InputReceived.Invoke(event); });
        break;
    }
}

void Application::Step() {
    EngineContext::Scope use(*_context);
    _events.clear();
    _context->GetScreen().SetWindowSize(_backend->Width(), _backend->Height());
    _context->GetInput().BeginFrame();
    _backend->PollEvents(_events);
    for (const InputEvent& event : _events) HandleEvent(event);

    double delta = _backend->NextFrameDelta();
    TimeState& time = _context->GetTime();
    time.Advance(delta, _backend->RealtimeSinceStartup());
    _context->Ambient().Advance(time.RealtimeSinceStartup());
    _context->Actions().Run([] { return std::string("work handed over at the frame's start"); }, [&] { FrameStarted.Invoke(); });
    _context->Actions().Run([] { return std::string("a tween's callback"); },
                            [&] { _context->GetTweens().Update(time.DeltaTime(), delta); });
    _world.Step();
    _backend->RenderFrame(_world);
    FrameEnded.Invoke();
    if (_store) _store->Commit();
    ++_framesRun;
}

void Application::Run(long long maxFrames) {
    EngineContext::Scope use(*_context);
    while (!_quitRequested && (maxFrames < 0 || _framesRun < maxFrames)) Step();
    if (_quitRequested) NotifyQuit();
    if (_store) _store->CommitDurably();
}

void Application::NotifyQuit() {
    if (_quitNotified) return;
    _quitNotified = true;
    EngineContext::Scope use(*_context);
    _world.BroadcastQuit();
    // The player is leaving: what the scene saved now must survive a power cut too.
    if (_store) _store->CommitDurably();
}

} // namespace Engine
