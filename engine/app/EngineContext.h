#pragma once

#include "engine/anim/AmbientMotion.h"
#include "engine/app/ActionGuard.h"
#include "engine/input/InputState.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ScreenState.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Application;
class EventSystem;
class TweenManager;
class World;

// Everything the engine changes while it runs: time, input, the window's canvas mapping,
// the tweens and their default ease, whether idle loops rest, the current world and application, the event
// systems, the sorting layers and the script's cell resolver. An Application owns one and
// makes it current while it lives; Time, Input, Screen, Tweens, World::Current() and the
// others read the current one. Tests build a fresh context (or a headless application)
// in place of resetting globals. Process-wide statics are left only for immutable tables
// and caches of what is on disk.
class EngineContext {
public:
    // Becomes current; destroying it restores whichever context was current before.
    EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;
    ~EngineContext();

    // Throws std::logic_error "no engine context" when none is current.
    static EngineContext& Current();
    // The current context, or null.
    static EngineContext* Find();

    // Makes a context current for a scope (an application's frame, a world's teardown).
    class Scope {
    public:
        explicit Scope(EngineContext& context);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        EngineContext& _context;
    };

    TimeState& GetTime() { return _time; }
    AmbientMotion& Ambient() { return _ambient; }
    InputState& GetInput() { return _input; }
    ScreenState& GetScreen() { return _screen; }
    TweenManager& GetTweens() { return *_tweens; }
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    std::vector<std::string>& SortingLayerNames() { return _sortingLayers; }
    // Every event system awake in this context, oldest first.
    std::vector<EventSystem*>& EventSystems() { return _eventSystems; }
    World* CurrentWorld() const { return _world; }
    void SetCurrentWorld(World* world) { _world = world; }
    Application* CurrentApplication() const { return _application; }
    void SetCurrentApplication(Application* application) { _application = application; }
    ScriptPlayer::CellResolver& ScriptCellResolver() { return _cellResolver; }
    ScriptHandResolver& ScriptHandSlot() { return _handResolver; }
    // Runs the frame's player actions, so that one that throws is dropped, not the game.
    ActionGuard& Actions() { return _actions; }

private:
    static void Push(EngineContext& context);
    static void Pop(EngineContext& context);

    TimeState _time;
    AmbientMotion _ambient;
    InputState _input;
    ScreenState _screen;
    // Tweens still playing when the context goes are dropped without their callbacks.
    std::unique_ptr<TweenManager> _tweens;
    Ease _defaultEase = Ease::OutQuad;
    std::vector<std::string> _sortingLayers;
    std::vector<EventSystem*> _eventSystems;
    World* _world = nullptr;
    Application* _application = nullptr;
    ScriptPlayer::CellResolver _cellResolver;
    ScriptHandResolver _handResolver;
    ActionGuard _actions;
};

} // namespace Engine
