#pragma once

#include "engine/render/DrawCommand.h"
#include "engine/render/PixelRect.h"

#include <cstddef>
#include <vector>

namespace Engine {

// What of each call a later call hides: an opaque fill, an opaque picture or the opaque
// interior of an unscaled picture leaves nothing of what lies under it, so those parts of
// the calls below are not drawn. Worked out band by band of the frame: within a band the
// covers are few, and cutting a call to the parts left is exact only for calls drawn the
// same however they are cut.
class Occlusion {
public:
    // The rectangle `command` leaves wholly opaque when drawn (in frame pixels, within its
    // clip); empty when it lets anything through everywhere.
    static PixelRect CoverOf(const DrawCommand& command);

    // Collects the covers of a frame's calls (skipped and hidden ones draw nothing).
    void Build(const std::vector<DrawCommand>& commands);
    // The covers that reach into `band`, cut to it.
    void StartBand(const PixelRect& band);
    // The parts of `area` (of call `index`) that no later call's cover hides, into `parts`
    // (cleared first); at most a few, the rest is then drawn as it is.
    void Visible(std::size_t index, const PixelRect& area, std::vector<PixelRect>& parts);

private:
    struct Cover {
        std::size_t index;
        PixelRect rect;
    };
    std::vector<Cover> _covers;
    std::vector<Cover> _band;
    std::vector<PixelRect> _next;
    // Drawn whole unless hidden wholly.
    std::vector<bool> _wholeOrNothing;
};

} // namespace Engine
