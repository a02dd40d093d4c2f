#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace Engine {

class Component;
class IKeyValueStore;

// The frame loop's one safety net. Each player action (an input event with its clicks and
// drags, a component's Start, Update, LateUpdate or focus call, a routine's step, the
// tweens' callbacks) runs through Run: an exception escaping it is logged with what was
// running, the store's writes made by the action are discarded and the values it held for
// the frame's end are dropped (the save stays as it was before the action), and the frame
// goes on without it. What the action changed in memory
// stays as it left it; actions that change several records compute first and write last.
class ActionGuard {
public:
    void SetStore(IKeyValueStore* store) { _store = store; }

    // `describe` is called only on failure, so naming the action costs nothing otherwise.
    template <typename Describe, typename Action>
    bool Run(const Describe& describe, Action&& action) {
        Marks mark = Mark();
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            Failed(describe(), error.what(), mark);
        } catch (...) {
            Failed(describe(), "an unknown error", mark);
        }
        return false;
    }

    // "Update of Core::TasksController on UIScreenGame/OrdersStrip".
    static std::string Describe(const char* phase, const Component& component);

    int Failures() const { return _failures; }
    const std::string& LastFailure() const { return _lastFailure; }

private:
    struct Marks {
        std::size_t writes = 0;
        std::size_t holds = 0;
    };
    Marks Mark() const;
    void Failed(const std::string& action, const char* reason, Marks mark);

    IKeyValueStore* _store = nullptr;
    int _failures = 0;
    std::string _lastFailure;
    // A failure repeated every frame is logged once.
    std::string _lastLogged;
};

} // namespace Engine
