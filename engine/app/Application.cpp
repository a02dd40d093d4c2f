#include "engine/app/Application.h"

#include "engine/input/Input.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
Application* g_application = nullptr;
}

Application::Application(std::unique_ptr<IBackend> backend, IKeyValueStore* store, const std::string& firstSceneName)
    : _backend(std::move(backend)), _store(store), _world(firstSceneName) {
    Time::Reset();
    Input::Reset();
    _previous = g_application;
    g_application = this;
    if (_store) _store->SetBatching(true);
}

Application::~Application() {
    // The scene goes first: its objects may still save while going away.
    _world.ActiveScene().Unload();
    _world.PersistentScene().Unload();
    // Tweens of this run must not play into the next one.
    TweenManager::Instance().KillAll();
    if (_store) _store->SetBatching(false);
    g_application = _previous;
}

Application* Application::Current() { return g_application; }

void Application::HandleEvent(const InputEvent& event) {
    Input::Feed(event);
    switch (event.type) {
    case InputEvent::Type::Quit: _quitRequested = true; break;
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
    default: InputReceived.Invoke(event); break;
    }
}

void Application::Step() {
    _events.clear();
    Screen::SetWindowSize(_backend->Width(), _backend->Height());
    Input::BeginFrame();
    _backend->PollEvents(_events);
    for (const InputEvent& event : _events) HandleEvent(event);

    double delta = _backend->NextFrameDelta();
    Time::Advance(delta, _backend->RealtimeSinceStartup());
    TweenManager::Instance().Update(Time::DeltaTime(), delta);
    _world.Step();
    _backend->RenderFrame(_world);
    FrameEnded.Invoke();
    if (_store) _store->Commit();
    ++_framesRun;
}

void Application::Run(long long maxFrames) {
    while (!_quitRequested && (maxFrames < 0 || _framesRun < maxFrames)) Step();
    if (_store) _store->CommitDurably();
}

} // namespace Engine
