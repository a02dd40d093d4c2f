#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace Engine {

// Maps the portrait reference canvas onto the window of the current engine context.
// The canvas keeps a width of 1080 on tall windows and a height of 1920 on wide ones;
// aspects outside 9:21..3:4 are letterboxed. Canvas units: origin top-left, y down.
class Screen {
public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;
    static constexpr float MinAspect = 9.0f / 21.0f;
    static constexpr float MaxAspect = 3.0f / 4.0f;

    static void SetWindowSize(int width, int height);
    static int WindowWidth();
    static int WindowHeight();

    // Size of the canvas in canvas units.
    static Vector2 CanvasSize();
    // Window pixels per canvas unit.
    static float Scale();
    // The part of the window the canvas covers, in window pixels.
    static Rect Viewport();

    static Vector2 CanvasToWindow(Vector2 canvas);
    static Vector2 WindowToCanvas(Vector2 window);
    // A point on the 1080 x 1920 reference frame stretched over the canvas, in window pixels.
    static Vector2 ReferenceToWindow(Vector2 reference);
};

} // namespace Engine
