/*
 * Folds input events into flags that can be polled during a frame. BeginFrame has to run before
 * the frame's events are fed, or it would wipe them.
 */
#include "engine/input/InputState.h"

#include "engine/ui/ScreenState.h"

namespace Engine {

// Held state and position are left alone, since they last across frames.
void InputState::BeginFrame() {
    _downThisFrame = false;
    _upThisFrame = false;
    _backThisFrame = false;
    _letterThisFrame = 0;
}

void InputState::Feed(const InputEvent& event, const ScreenState& screen) {
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        _held = true;
        _downThisFrame = true;
        _position = screen.WindowToCanvas(event.position);
        break;
    case InputEvent::Type::PointerUp:
        // A press and release fed in one frame leave both frame flags true and held false.
        _held = false;
        _upThisFrame = true;
        _position = screen.WindowToCanvas(event.position);
        break;
    case InputEvent::Type::PointerMove: _position = screen.WindowToCanvas(event.position); break;
    case InputEvent::Type::Back: _backThisFrame = true; break;
    // One letter is kept per frame, so the last one fed wins.
    case InputEvent::Type::Letter: _letterThisFrame = event.letter; break;
    // The hold ends without setting the up flag.
    case InputEvent::Type::FocusLost: _held = false; break;
    default: break;
    }
}

} // namespace Engine
