#pragma once

#include "engine/backend/InputEvent.h"
#include "engine/math/Vector2.h"

namespace Engine {

// The pointer and the back key as seen this frame, fed by the application before the
// frame's updates. Positions are canvas units (see Screen).
class Input {
public:
    static bool PointerHeld() { return _held; }
    static bool PointerDownThisFrame() { return _downThisFrame; }
    static bool PointerUpThisFrame() { return _upThisFrame; }
    static Vector2 PointerPosition() { return _position; }
    static bool BackKeyDown() { return _backThisFrame; }
    // A letter key of a hardware keyboard went down this frame ('a' to 'z').
    static bool LetterKeyDown(char letter) { return letter != 0 && _letterThisFrame == letter; }

    // Application only (and tests).
    static void BeginFrame();
    static void Feed(const InputEvent& event);
    static void Reset();

private:
    static inline bool _held = false;
    static inline bool _downThisFrame = false;
    static inline bool _upThisFrame = false;
    static inline bool _backThisFrame = false;
    static inline char _letterThisFrame = 0;
    static inline Vector2 _position;
};

} // namespace Engine
