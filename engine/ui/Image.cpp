/*
 * Keeps the fill amount in range, sizes the rectangle from the picture and leaves drawing to the
 * renderer.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteInfo.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (_sprite.empty()) return;
    auto size = SpriteInfo::PixelSize(_sprite);
    if (!size) return;
    // A strip frame gets the frame's size, though the picture's own size must still be found.
    Vector2 pixels = SourceRect ? SourceRect->Size() : *size;
    Rect().SetSize(pixels);
}

void Image::Draw(Renderer& renderer, float alpha) { renderer.DrawImage(*this, alpha); }

} // namespace Engine
