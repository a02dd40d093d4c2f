#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// What a backend reports between frames. Pointer positions are window pixels.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerUp,
        PointerMove,
        Back,
        Quit,
        FocusGained,
        FocusLost,
        Resized,
        Letter,
        Scroll,
        CloseRequested
    };
    Type type;
    Vector2 position;
    // Letter: the key's lower-case letter.
    char letter = 0;
    // Scroll: wheel or touchpad notches at `position`, x to the right, y away from the
    // player (a wheel turned up scrolls towards the start).
    Vector2 scroll{};
};

} // namespace Engine
