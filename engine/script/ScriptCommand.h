#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string>

namespace Engine {

// A cell of a grid on screen named by a script ("cell 3 1"); the game says where it is.
struct ScriptCell {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const ScriptCell&) const = default;
};

// One line of an input script. Points are on the 1080 x 1920 reference canvas; a point
// named as a cell is looked up when the command runs, so scripts survive layout changes.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, Back, Screenshot, Quit };
    Kind kind = Kind::Wait;
    double seconds = 0;
    Vector2 from;
    Vector2 to;
    std::optional<ScriptCell> fromCell;
    std::optional<ScriptCell> toCell;
    std::string file;
    int line = 0;
};

} // namespace Engine
