#pragma once

#include "engine/render/PixelRect.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine {

// One drawing call of a frame, recorded before anything is drawn so that frames can be
// compared: what differs from the last frame marks its pixels for redrawing.
struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Copy, CopyEx, Geometry };

    Kind kind = Kind::Fill;
    // Who drew it: the graphic and the number of the call within its drawing.
    const void* owner = nullptr;
    int part = 0;

    SDL_Texture* texture = nullptr;
    // Never reused within a renderer, unlike texture addresses.
    std::uint64_t textureId = 0;
    // The texture has no pixel that lets anything through.
    bool opaque = false;
    // The texture is scaled with linear filtering (pictures; texts are not).
    bool filtered = false;
    // The texture's largest rectangle of opaque pixels (in its own pixels).
    PixelRect interior;
    bool hasSource = false;
    SDL_Rect source{};
    SDL_FRect target{};
    SDL_Color color{255, 255, 255, 255};
    double angle = 0;
    int flip = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Clip rectangle and the pixels the call may touch inside it.
    PixelRect clip;
    PixelRect bounds;

    // Set by the sprite cache: the baked picture that replaces a run of calls of one
    // graphic (drawn by the first of them; the others draw nothing).
    SDL_Texture* baked = nullptr;
    bool bakedOpaque = false;
    // The baked picture already holds the call's opacity (drawn at full opacity).
    bool bakedAlpha = false;
    // The baked picture is already turned: a plain copy at bakedRect.
    bool bakedTurned = false;
    bool skip = false;
    PixelRect bakedRect;
    // The baked picture's largest rectangle of opaque pixels (in its own pixels).
    PixelRect bakedInterior;
    // Wholly under a later opaque call: not drawn.
    bool hidden = false;
    // Set by fill folding: a translucent fill over flat colours, drawn as these opaque fills.
    struct Solid {
        PixelRect rect;
        SDL_Color color;
    };
    std::vector<Solid> solids;

    bool SameDrawing(const DrawCommand& other) const;
};

} // namespace Engine
