/*
 * Keeps one opaque texture per RGB colour and draws a translucent rectangle by copying part of it
 * with the colour's alpha as modulation. Draw gets the texture from PictureOf, which stamps it
 * with the current frame number; EndFrame advances that number and drops textures left idle.
 */
#include "engine/render/TranslucentFills.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
constexpr std::uint64_t kKeepFrames = 240;
}

bool TranslucentFills::Draw(const SDL_Rect& rect, SDL_Color color) {
    // An empty rectangle counts as drawn, so the caller does not fall back to a fill.
    if (rect.w <= 0 || rect.h <= 0) return true;
    std::uint32_t rgb = (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    SDL_Texture* texture = PictureOf(rgb, rect.w, rect.h);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_Rect source{0, 0, rect.w, rect.h};
    return SDL_RenderCopy(_renderer, texture, &source, &rect) == 0;
}

SDL_Texture* TranslucentFills::PictureOf(std::uint32_t rgb, int width, int height) {
    Picture& picture = _pictures[rgb];
    picture.lastUsed = _frame;
    if (picture.texture && picture.width >= width && picture.height >= height) return picture.texture;
    // Taking the larger of both sides lets the new picture serve old and new fills: a 100x20
    // picture asked for 50x60 becomes 100x60.
    int w = std::max(width, picture.width), h = std::max(height, picture.height);
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
    // After a failed creation the entry stays with size zero, so the next request for this colour
    // tries again.
    picture.width = picture.texture ? w : 0;
    picture.height = picture.texture ? h : 0;
    if (!picture.texture) return nullptr;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u | rgb);
    SDL_UpdateTexture(picture.texture, nullptr, pixels.data(), w * 4);
    return picture.texture;
}

void TranslucentFills::EndFrame() {
    ++_frame;
    // Sweeps run every 120 frames and need more than 240 idle ones, so a picture last used in
    // frame 1 survives the sweep at 240 and goes at 360.
    if (_frame % 120 != 0) return;
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        if (_frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _pictures.erase(it);
        } else {
            ++it;
        }
    }
}

void TranslucentFills::Clear() {
    for (auto& [rgb, picture] : _pictures)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    _pictures.clear();
}

} // namespace Engine
