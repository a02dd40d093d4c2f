#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// What a backend reports between frames. Pointer positions are window pixels.
struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, Back, Quit, FocusGained, FocusLost, Resized };
    Type type;
    Vector2 position;
};

} // namespace Engine
