#include "engine/input/Input.h"

#include "engine/ui/Screen.h"

namespace Engine {

void Input::BeginFrame() {
    _downThisFrame = false;
    _upThisFrame = false;
    _backThisFrame = false;
    _letterThisFrame = 0;
}

void Input::Reset() {
    BeginFrame();
    _held = false;
    _position = {};
}

void Input::Feed(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        _held = true;
        _downThisFrame = true;
        _position = Screen::WindowToCanvas(event.position);
        break;
    case InputEvent::Type::PointerUp:
        _held = false;
        _upThisFrame = true;
        _position = Screen::WindowToCanvas(event.position);
        break;
    case InputEvent::Type::PointerMove: _position = Screen::WindowToCanvas(event.position); break;
    case InputEvent::Type::Back: _backThisFrame = true; break;
    case InputEvent::Type::Letter: _letterThisFrame = event.letter; break;
    case InputEvent::Type::FocusLost: _held = false; break;
    default: break;
    }
}

} // namespace Engine
