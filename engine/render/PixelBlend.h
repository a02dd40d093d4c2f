#pragma once

#include "engine/render/PixelRect.h"

#include <SDL.h>

#include <cstdint>

namespace Engine {

// The software renderer's own blends, done straight on ARGB8888 pixels we own: the same
// arithmetic as SDL's blitters (so every pixel is the same to the bit), four pixels at a
// time and without SDL's set-up for each call or its uncached stores. `rect` is already cut
// to the target; a source points at the pixel that lands on `rect`'s corner.
class PixelBlend {
public:
    struct Target {
        std::uint32_t* pixels = nullptr;
        // In pixels.
        int stride = 0;
        int width = 0;
        int height = 0;
    };
    struct Source {
        const std::uint32_t* pixels = nullptr;
        int stride = 0;
    };

    // Pixels done at a time in the blends: eight where the processor has AVX2, four (SSE2)
    // otherwise; the same pixels either way.
    enum class Width { Four, Eight };
    static Width Widest();

    // An opaque fill (SDL_FillRect of `pixel`).
    static void Fill(const Target& target, const PixelRect& rect, std::uint32_t pixel);
    // A picture with nothing that lets anything through, copied.
    static void Copy(const Target& target, const PixelRect& rect, Source source);
    // A picture with an alpha channel blended over the target, as SDL blits ARGB8888 onto
    // ARGB8888: alpha 0 leaves the target, 255 copies, the rest mixes (the target's alpha too).
    static void BlendPicture(const Target& target, const PixelRect& rect, Source source, Width width = Widest());
    // A colour at an opacity of its own over the target, as SDL blits an opaque picture
    // (no alpha channel) drawn with that opacity: what a translucent fill is drawn as.
    static void BlendColor(const Target& target, const PixelRect& rect, SDL_Color color, Width width = Widest());
};

} // namespace Engine
