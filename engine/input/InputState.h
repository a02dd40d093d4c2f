#pragma once

#include "engine/backend/InputEvent.h"
#include "engine/math/Vector2.h"

namespace Engine {

class ScreenState;

// The pointer and keys of one engine context as seen this frame; the game reads it through Input.
class InputState {
public:
    bool PointerHeld() const { return _held; }
    bool PointerDownThisFrame() const { return _downThisFrame; }
    bool PointerUpThisFrame() const { return _upThisFrame; }
    Vector2 PointerPosition() const { return _position; }
    bool BackKeyDown() const { return _backThisFrame; }
    bool LetterKeyDown(char letter) const { return letter != 0 && _letterThisFrame == letter; }

    void BeginFrame();
    // Window positions become canvas units through `screen`.
    void Feed(const InputEvent& event, const ScreenState& screen);

private:
    bool _held = false;
    bool _downThisFrame = false;
    bool _upThisFrame = false;
    bool _backThisFrame = false;
    char _letterThisFrame = 0;
    Vector2 _position;
};

} // namespace Engine
