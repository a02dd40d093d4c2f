/*
 * Works out how a portrait canvas fits a window and converts points between the two. SetWindowSize
 * derives canvas size, scale and viewport together, and the conversions only read them.
 */
#include "engine/ui/ScreenState.h"

#include <algorithm>

namespace Engine {

void ScreenState::SetWindowSize(int width, int height) {
    // At least one pixel each way, so the divisions below and in WindowToCanvas never meet a zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _windowWidth && height == _windowHeight) return;
    _windowWidth = width;
    _windowHeight = height;
    // A 1920 x 1080 window has its aspect clamped to 0.75, giving a 1440 x 1920 canvas, scale
    // 0.5625 and an 810 x 1080 viewport starting at x = 555.
    float aspect = std::clamp(static_cast<float>(width) / static_cast<float>(height), Screen::MinAspect, Screen::MaxAspect);
    const float reference = Screen::ReferenceWidth / Screen::ReferenceHeight;
    _canvasSize = aspect < reference ? Vector2{Screen::ReferenceWidth, Screen::ReferenceWidth / aspect}
                                     : Vector2{Screen::ReferenceHeight * aspect, Screen::ReferenceHeight};
    _scale = std::min(width / _canvasSize.x, height / _canvasSize.y);
    float w = _canvasSize.x * _scale, h = _canvasSize.y * _scale;
    _viewport = {(width - w) / 2, (height - h) / 2, w, h};
}

Vector2 ScreenState::CanvasToWindow(Vector2 canvas) const {
    return {_viewport.x + canvas.x * _scale, _viewport.y + canvas.y * _scale};
}

Vector2 ScreenState::WindowToCanvas(Vector2 window) const {
    return {(window.x - _viewport.x) / _scale, (window.y - _viewport.y) / _scale};
}

Vector2 ScreenState::ReferenceToWindow(Vector2 reference) const {
    return CanvasToWindow(
        {reference.x * _canvasSize.x / Screen::ReferenceWidth, reference.y * _canvasSize.y / Screen::ReferenceHeight});
}

} // namespace Engine
