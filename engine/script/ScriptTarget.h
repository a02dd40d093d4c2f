#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

// Gives an interface object its name for scripts where the object's own name must stay
// what it is (code finds it by that name), and marks controls and drop areas that
// --list-targets shows even though they take no clicks.
class ScriptTarget : public Component {
public:
    enum class Kind {
        Named,    // only named; listed when it takes clicks
        Control,  // listed as a control
        DropArea, // listed as a drop area
    };

    ScriptTarget() = default;
    explicit ScriptTarget(Kind kind, std::string name = {}) : TargetKind(kind), Name(std::move(name)) {}

    Kind TargetKind = Kind::Named;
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
