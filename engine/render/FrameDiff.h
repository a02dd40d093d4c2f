#pragma once

#include "engine/render/DrawCommand.h"

#include <vector>

namespace Engine {

class DirtyRegion;

// Compares the calls of two frames and marks what differs: a call that is new, gone,
// drawn differently or drawn after a different call (its order changed) dirties its
// old and new pixels.
class FrameDiff {
public:
    static void Compare(const std::vector<DrawCommand>& previous, const std::vector<DrawCommand>& next, DirtyRegion& dirty);
};

} // namespace Engine
