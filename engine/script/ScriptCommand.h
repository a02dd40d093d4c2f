#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace Engine {

// One line of an input script. Points are on the 1080 x 1920 reference canvas.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, Back, Screenshot, Quit };
    Kind kind = Kind::Wait;
    double seconds = 0;
    Vector2 from;
    Vector2 to;
    std::string file;
    int line = 0;
};

} // namespace Engine
