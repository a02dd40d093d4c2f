/*
 * Holds the clips by state name and answers where a trigger or a finished clip leads. Names are
 * checked as the graph is built, so states must be added before the transitions that mention them,
 * and an unknown one throws at once instead of during playback.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace Engine {

AnimatorController& AnimatorController::AddState(const std::string& name, AnimationClip clip) {
    if (name.empty()) throw std::invalid_argument("name");
    // Playback divides by the length, so zero cannot be let in.
    if (clip.length <= 0) throw std::invalid_argument("length");
    clip.name = name;
    // Adding a name again replaces its clip; transitions go by name and stay.
    _states[name] = std::move(clip);
    if (_default.empty()) _default = name;
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(const std::string& name) {
    // Called only for its exception when the state is unknown.
    State(name);
    _default = name;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& trigger, const std::string& from, const std::string& to) {
    // `AnyState` is a marker, not an added state, so looking it up is skipped.
    if (from != AnyState) State(from);
    State(to);
    _transitions.push_back({trigger, from, to});
    return *this;
}

AnimatorController& AnimatorController::SetNextState(const std::string& state, const std::string& next) {
    State(state);
    State(next);
    _next[state] = next;
    return *this;
}

const AnimationClip& AnimatorController::State(const std::string& name) const {
    auto it = _states.find(name);
    if (it == _states.end()) throw std::out_of_range("State not found " + name);
    return it->second;
}

// Among transitions of the same rank, the one added first wins.
std::optional<std::string> AnimatorController::TriggerTarget(const std::string& trigger, const std::string& state) const {
    // A transition from the state itself wins over one from any state.
    for (const Transition& t : _transitions)
        if (t.trigger == trigger && t.from == state) return t.to;
    for (const Transition& t : _transitions)
        if (t.trigger == trigger && t.from == AnyState) return t.to;
    return std::nullopt;
}

std::optional<std::string> AnimatorController::NextState(const std::string& state) const {
    auto it = _next.find(state);
    if (it == _next.end()) return std::nullopt;
    return it->second;
}

} // namespace Engine
