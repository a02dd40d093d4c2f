#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

// Marks an interface object for scripts: a control or drop area that --list-targets
// shows even without a button, or a name for scripts where the object's own name
// must stay what it is.
class ScriptTarget : public Component {
public:
    enum class Kind { Control, DropArea };

    ScriptTarget() = default;
    explicit ScriptTarget(Kind kind, std::string name = {}, bool listInside = true)
        : TargetKind(kind), Name(std::move(name)), ListInside(listInside) {}

    Kind TargetKind = Kind::Control;
    // Empty: scripts use the object's name.
    std::string Name;
    // False: the controls below are not listed, scripts reach them another way (board
    // cells are "cell X Y"). They can still be named with @.
    bool ListInside = true;
};

} // namespace Engine
