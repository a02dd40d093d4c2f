#pragma once

#include "engine/backend/InputEvent.h"
#include "engine/events/Event.h"
#include "engine/script/ScriptCommand.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Application;

// Feeds a parsed input script to an application, one step at the end of each frame:
// taps and drags become pointer input of the next frames, waits count real time (the
// headless backend simulates it), screenshots show the frame just drawn. Named targets
// ("@settings") are looked up in the application's world when their command starts.
// A command that cannot run throws ScriptError naming the script's file and line.
class ScriptPlayer {
public:
    ScriptPlayer(Application& application, std::vector<ScriptCommand> commands, bool quitAtEnd);
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Where a named cell lies on the reference canvas, or nothing when it is not on screen.
    using CellResolver = std::function<std::optional<Vector2>(ScriptCell cell)>;
    // Set by the game for the grid it shows; a script naming a cell fails without one.
    static void SetCellResolver(CellResolver resolver) { CellResolverSlot() = std::move(resolver); }

    // Run after each command has taken effect (when the next one starts, and at the end);
    // a non-empty answer stops the script with it, naming the command's line.
    using StepCheck = std::function<std::string()>;
    void SetStepCheck(StepCheck check) { _stepCheck = std::move(check); }

    bool Finished() const { return _next >= _commands.size() && !_busy; }
    std::size_t CommandsDone() const { return _done; }

    // Raised once, when the last command has run and the script ends on its own.
    Event<> Ended;

private:
    // Kept in the current engine context, so it goes with the application that showed the grid.
    static CellResolver& CellResolverSlot();
    // Turns the command's named cells into points, when it starts.
    void ResolveCells(ScriptCommand& command);
    void OnFrameEnded();
    // Runs the current command for this frame; true when it is done.
    bool Step(const ScriptCommand& command);
    void Pointer(InputEvent::Type type, Vector2 reference);
    // Turns the command's named targets into points, when it starts.
    void ResolveTargets(ScriptCommand& command);
    // Runs the step check once after the last command that ran.
    void CheckLastStep();

    Application& _application;
    std::vector<ScriptCommand> _commands;
    bool _quitAtEnd;
    std::size_t _next = 0;
    std::size_t _done = 0;
    bool _busy = false;
    bool _ended = false;
    int _phase = 0;
    double _startedAt = 0;
    StepCheck _stepCheck;
    std::size_t _checked = 0;
    Connection _connection;
};

} // namespace Engine
