#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

// Marks an interface object for scripts: a control or drop area that --list-targets
// shows even without a click receiver, or a name for scripts where the object's own
// name must stay what it is (code finds it by that name).
class ScriptTarget : public Component {
public:
    enum class Kind { Control, DropArea };

    ScriptTarget() = default;
    explicit ScriptTarget(Kind kind, std::string name = {}) : TargetKind(kind), Name(std::move(name)) {}

    Kind TargetKind = Kind::Control;
    // Empty: scripts use the object's name.
    std::string Name;
    // One of many alike on screen (the claim button of each order card): scripts name
    // them Name-1, Name-2, ... from left to right as they are shown.
    bool Numbered = false;
    // False: the controls below are left off the list, scripts reach them another way
    // (the board's items are "cell X Y"). They can still be named with @.
    bool ListInside = true;
};

} // namespace Engine
