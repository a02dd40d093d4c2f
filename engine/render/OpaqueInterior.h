#pragma once

#include "engine/render/PixelRect.h"

#include <cstdint>

namespace Engine {

// The largest rectangle of a picture with no pixel that lets anything through: drawn, it
// hides whatever lies under it, so that part of the frame below it need not be drawn.
class OpaqueInterior {
public:
    // `pixels` are ARGB8888 rows of `stride` pixels; empty when no pixel is opaque.
    static PixelRect Largest(const std::uint32_t* pixels, int stride, int width, int height);
};

} // namespace Engine
