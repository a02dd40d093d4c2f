#include "engine/ui/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::SetWindowSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _windowWidth && height == _windowHeight) return;
    _windowWidth = width;
    _windowHeight = height;
    float aspect = std::clamp(static_cast<float>(width) / static_cast<float>(height), MinAspect, MaxAspect);
    const float reference = ReferenceWidth / ReferenceHeight;
    _canvasSize = aspect < reference ? Vector2{ReferenceWidth, ReferenceWidth / aspect}
                                     : Vector2{ReferenceHeight * aspect, ReferenceHeight};
    _scale = std::min(width / _canvasSize.x, height / _canvasSize.y);
    float w = _canvasSize.x * _scale, h = _canvasSize.y * _scale;
    _viewport = {(width - w) / 2, (height - h) / 2, w, h};
}

Vector2 Screen::CanvasToWindow(Vector2 canvas) { return {_viewport.x + canvas.x * _scale, _viewport.y + canvas.y * _scale}; }

Vector2 Screen::WindowToCanvas(Vector2 window) {
    return {(window.x - _viewport.x) / _scale, (window.y - _viewport.y) / _scale};
}

Vector2 Screen::ReferenceToWindow(Vector2 reference) {
    return CanvasToWindow({reference.x * _canvasSize.x / ReferenceWidth, reference.y * _canvasSize.y / ReferenceHeight});
}

} // namespace Engine
