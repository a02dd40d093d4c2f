#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// The pointer and the back key of the current engine context as seen this frame, fed by
// its application before the frame's updates. Positions are canvas units (see Screen).
class Input {
public:
    static bool PointerHeld();
    static bool PointerDownThisFrame();
    static bool PointerUpThisFrame();
    static Vector2 PointerPosition();
    static bool BackKeyDown();
    // A letter key of a hardware keyboard went down this frame ('a' to 'z').
    static bool LetterKeyDown(char letter);
};

} // namespace Engine
