#pragma once

#include "engine/render/DrawCommand.h"

#include <vector>

namespace Engine {

// A translucent fill over nothing but flat colours (an opaque fill below it, and only
// fills between) gives flat colours again: it is replaced by opaque fills of the colours
// it would make, which are plain stores instead of blends. Vignettes, shades and strips
// laid over a plain background become cheap this way. The colours are worked out with
// the same arithmetic as SDL's blended fill.
class FillFolding {
public:
    static void Apply(std::vector<DrawCommand>& commands);
    // What blending `fill` once over the opaque `under` gives.
    static SDL_Color Blend(SDL_Color under, SDL_Color fill);

private:
    static bool Fold(std::vector<DrawCommand>& commands, std::size_t index);
};

} // namespace Engine
