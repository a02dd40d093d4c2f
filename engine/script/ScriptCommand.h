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
// named as a cell or as a target ("@settings") is looked up when the command runs, so
// scripts survive layout changes.
struct ScriptCommand {
    enum class Kind { Wait, WaitUntil, WaitUntilHand, FollowHand, Tap, Drag, Back, FocusLost, FocusGained, Screenshot, Quit };
    Kind kind = Kind::Wait;
    // Wait and drag: how long; wait until: the most it waits.
    double seconds = 0;
    Vector2 from;
    Vector2 to;
    std::optional<ScriptCell> fromCell;
    std::optional<ScriptCell> toCell;
    // Object names without the '@'; wait until waits for `fromTarget`.
    std::optional<std::string> fromTarget;
    std::optional<std::string> toTarget;
    std::string file;
    // Follow hand: what the hand showed when the command started (a tap or a drag).
    bool followsDrag = false;
    // Where the line came from, for messages: "play.txt" and its line number.
    std::string source;
    int line = 0;

    std::string Where() const { return source + ":" + std::to_string(line); }
};

} // namespace Engine
