#pragma once

#include "engine/anim/AnimationClip.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The states of an animator and how it moves between them: a trigger moves from a state
// (or from any state) to another; a state that does not loop may move on by itself
// when it has played to its end.
class AnimatorController {
public:
    static constexpr const char* AnyState = "*";

    AnimatorController& AddState(const std::string& name, AnimationClip clip);
    AnimatorController& SetDefaultState(const std::string& name);
    AnimatorController& AddTrigger(const std::string& trigger, const std::string& from, const std::string& to);
    AnimatorController& SetNextState(const std::string& state, const std::string& next);

    bool HasState(const std::string& name) const { return _states.count(name) != 0; }
    // Throws std::out_of_range "State not found <name>".
    const AnimationClip& State(const std::string& name) const;
    const std::string& DefaultState() const { return _default; }
    // Where `trigger` leads from `state`, if anywhere.
    std::optional<std::string> TriggerTarget(const std::string& trigger, const std::string& state) const;
    std::optional<std::string> NextState(const std::string& state) const;

private:
    struct Transition {
        std::string trigger;
        std::string from;
        std::string to;
    };
    std::map<std::string, AnimationClip> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, std::string> _next;
    std::string _default;
};

} // namespace Engine
