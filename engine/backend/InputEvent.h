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

    // "pointer down" and so on, for messages.
    static const char* TypeName(Type type) {
        switch (type) {
        case Type::PointerDown: return "pointer down";
        case Type::PointerUp: return "pointer up";
        case Type::PointerMove: return "pointer move";
        case Type::Back: return "back key";
        case Type::Quit: return "quit";
        case Type::FocusGained: return "focus gained";
        case Type::FocusLost: return "focus lost";
        case Type::Resized: return "resize";
        case Type::Letter: return "letter key";
        case Type::Scroll: return "scroll";
        case Type::CloseRequested: return "close request";
        }
        return "event";
    }
};

} // namespace Engine
