#pragma once

#include "engine/render/PixelRect.h"

#include <cstddef>
#include <vector>

namespace Engine {

// The parts of the drawing target to draw again, as a few rectangles: overlapping or
// nearly adjacent ones are joined so that each graphic is drawn once per rectangle.
class DirtyRegion {
public:
    explicit DirtyRegion(std::size_t maxRects = 12) : _maxRects(maxRects) {}

    void SetBounds(const PixelRect& bounds) { _bounds = bounds; }
    void Clear() { _rects.clear(); }
    // Adds a changed area (cut to the bounds).
    void Add(const PixelRect& rect);
    void AddAll() { Add(_bounds); }

    bool Empty() const { return _rects.empty(); }
    const std::vector<PixelRect>& Rects() const { return _rects; }
    long long Area() const;

private:
    void Merge();

    std::size_t _maxRects;
    PixelRect _bounds;
    std::vector<PixelRect> _rects;
};

} // namespace Engine
