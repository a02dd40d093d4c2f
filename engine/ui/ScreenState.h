#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"

namespace Engine {

// The window size and canvas mapping of one engine context; the game reads it through Screen.
class ScreenState {
public:
    void SetWindowSize(int width, int height);
    int WindowWidth() const { return _windowWidth; }
    int WindowHeight() const { return _windowHeight; }
    Vector2 CanvasSize() const { return _canvasSize; }
    float Scale() const { return _scale; }
    Rect Viewport() const { return _viewport; }

    Vector2 CanvasToWindow(Vector2 canvas) const;
    Vector2 WindowToCanvas(Vector2 window) const;
    Vector2 ReferenceToWindow(Vector2 reference) const;

private:
    int _windowWidth = 1080;
    int _windowHeight = 1920;
    Vector2 _canvasSize{Screen::ReferenceWidth, Screen::ReferenceHeight};
    float _scale = 1;
    Rect _viewport{0, 0, Screen::ReferenceWidth, Screen::ReferenceHeight};
};

} // namespace Engine
