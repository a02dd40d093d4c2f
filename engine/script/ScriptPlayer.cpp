/*
 * Plays a list of script commands from the application's FrameEnded event. OnFrameEnded starts the
 * command at _next, then calls Step at each frame end until it reports the command done. _busy
 * tells a started command from a waiting one, and _phase and _startedAt belong to the command in
 * progress. Cells and names become points once, at the start, so a drag does not follow an object
 * that moves later. Commands that inject input end the turn, while others may run one after
 * another in the same frame end.
 */
#include "engine/script/ScriptPlayer.h"

#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptTargets.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"

#include <sstream>

namespace Engine {

ScriptPlayer::ScriptPlayer(Application& application, std::vector<ScriptCommand> commands, bool quitAtEnd)
    : _application(application), _commands(std::move(commands)), _quitAtEnd(quitAtEnd) {
    // The callback keeps this, so the player must stay at its address while subscribed; the
    // deleted copy operations in the header also rule out moving.
    _connection = _application.FrameEnded.Subscribe([this] { OnFrameEnded(); });
}

// The slot belongs to whichever context is current at the call, so the resolver has to be set
// under the same context that later plays the script.
ScriptPlayer::CellResolver& ScriptPlayer::CellResolverSlot() { return EngineContext::Current().ScriptCellResolver(); }

// Commands keep their points in reference units; the change to window coordinates happens only
// here, at each injection.
void ScriptPlayer::Pointer(InputEvent::Type type, Vector2 reference) {
    _application.Backend().Inject({type, Screen::ReferenceToWindow(reference)});
}

void ScriptPlayer::ResolveCells(ScriptCommand& command) {
    auto resolve = [&](const std::optional<ScriptCell>& cell, Vector2& point) {
        if (!cell) return;
        std::optional<Vector2> found;
        // With no resolver set, found stays empty and the script stops with the same error as for
        // a cell that is not shown.
        if (CellResolverSlot()) found = CellResolverSlot()(*cell);
        if (!found)
            throw ScriptError(command.Where() + ": no cell " + std::to_string(cell->x) + " " + std::to_string(cell->y) +
                              " on screen");
        // Overwrites the point in the stored command, which is where Step reads it.
        point = *found;
    };
    resolve(command.fromCell, command.from);
    resolve(command.toCell, command.to);
}

void ScriptPlayer::ResolveTargets(ScriptCommand& command) {
    // A wait looks up what it waits for every frame.
    if (command.kind == ScriptCommand::Kind::WaitUntil) return;
    auto resolve = [&](const std::optional<std::string>& name, Vector2& point) {
        if (!name) return;
        // The end of a drag is looked up here too, before the press, so both names must be visible
        // when the command starts.
        auto found = ScriptTargets::Find(_application.GetWorld(), *name);
        if (!found) throw ScriptError(command.Where() + ": no visible target \"@" + *name + "\"");
        point = found->point;
    };
    resolve(command.fromTarget, command.from);
    resolve(command.toTarget, command.to);
}

void ScriptPlayer::CheckLastStep() {
    // _next is also the number of commands finished. After the first one it is 1 while _checked is
    // 0, so the check runs once and blames _commands[0]; a second call finds them equal.
    if (!_stepCheck || _next == 0 || _checked == _next) return;
    _checked = _next;
    std::string problem = _stepCheck();
    if (!problem.empty()) throw ScriptError(_commands[_next - 1].Where() + ": after this line, " + problem);
}

void ScriptPlayer::OnFrameEnded() {
    while (_next < _commands.size()) {
        const ScriptCommand& command = _commands[_next];
        if (!_busy) {
            // Comes before the new command changes anything, so a problem is blamed on the line
            // that caused it. After an input command, a frame has passed by now.
            CheckLastStep();
            _busy = true;
            _phase = 0;
            // Taken once per command: the elapsed time in Step counts from here across frames.
            _startedAt = Time::RealtimeSinceStartup();
            ResolveCells(_commands[_next]);
            ResolveTargets(_commands[_next]);
        }
        // The command stays current with its phase and start time, and Step goes on with it at the
        // next frame end.
        if (!Step(command)) return;
        _busy = false;
        ++_next;
        ++_done;
        // Once quitting is requested, this call runs no further command and does not raise Ended.
        if (_application.QuitRequested()) return;
        // Input commands take effect in the next frame; let it run before the next command.
        if (command.kind == ScriptCommand::Kind::Tap || command.kind == ScriptCommand::Kind::Drag ||
            command.kind == ScriptCommand::Kind::Back || command.kind == ScriptCommand::Kind::FocusLost ||
            command.kind == ScriptCommand::Kind::FocusGained)
            return;
    }
    // A script ending in input gets here one frame later: for a single tap, the first frame end
    // presses, the second releases and the third raises Ended.
    if (!_ended) {
        CheckLastStep();
        _ended = true;
        Ended.Invoke();
    }
    if (_quitAtEnd) _application.Quit();
}

bool ScriptPlayer::Step(const ScriptCommand& command) {
    double elapsed = Time::RealtimeSinceStartup() - _startedAt;
    switch (command.kind) {
    // The small tolerance absorbs rounding in summed times: ten steps of 0.1 add up to slightly
    // less than 1 and would otherwise cost another frame.
    case ScriptCommand::Kind::Wait: return elapsed >= command.seconds - 1e-6;
    case ScriptCommand::Kind::WaitUntil:
        // Looked up before the time is tested, so a target that appears at the deadline still
        // counts, and a wait of 0 seconds looks once.
        if (ScriptTargets::Find(_application.GetWorld(), *command.fromTarget)) return true;
        if (elapsed >= command.seconds - 1e-6) {
            // A stream prints 10 as "10", where std::to_string would give "10.000000".
            std::ostringstream seconds;
            seconds << command.seconds;
            throw ScriptError(command.Where() + ": waited " + seconds.str() + " s for \"@" + *command.fromTarget +
                              "\" to be visible and active");
        }
        return false;
    case ScriptCommand::Kind::Tap:
        // Press and release fall on different frame ends, so the game runs a frame with the
        // pointer down.
        if (_phase++ == 0) {
            Pointer(InputEvent::Type::PointerMove, command.from);
            Pointer(InputEvent::Type::PointerDown, command.from);
            return false;
        }
        Pointer(InputEvent::Type::PointerUp, command.from);
        return true;
    case ScriptCommand::Kind::Drag:
        if (_phase++ == 0) {
            Pointer(InputEvent::Type::PointerMove, command.from);
            Pointer(InputEvent::Type::PointerDown, command.from);
            return false;
        }
        // When this holds, seconds is above zero, so the division is defined. In a drag of 0.3 s,
        // 0.15 s elapsed gives the point halfway.
        if (elapsed < command.seconds) {
            Pointer(InputEvent::Type::PointerMove,
                    Vector2::Lerp(command.from, command.to, static_cast<float>(elapsed / command.seconds)));
            return false;
        }
        // The last interpolated point lies short of the end, so the pointer is moved there before
        // it is released.
        Pointer(InputEvent::Type::PointerMove, command.to);
        Pointer(InputEvent::Type::PointerUp, command.to);
        return true;
    case ScriptCommand::Kind::Back: _application.Backend().Inject({InputEvent::Type::Back, {}}); return true;
    case ScriptCommand::Kind::FocusLost: _application.Backend().Inject({InputEvent::Type::FocusLost, {}}); return true;
    case ScriptCommand::Kind::FocusGained: _application.Backend().Inject({InputEvent::Type::FocusGained, {}}); return true;
    case ScriptCommand::Kind::Screenshot:
        if (!_application.Backend().SaveScreenshot(_application.GetWorld(), command.file))
            throw ScriptError(command.Where() + ": the screenshot \"" + command.file + "\" could not be written");
        return true;
    case ScriptCommand::Kind::Quit: _application.Quit(); return true;
    }
    return true;
}

} // namespace Engine
