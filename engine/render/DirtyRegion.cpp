/*
 * Collects changed areas as a short list of rectangles and trades a few extra pixels for fewer
 * rectangles. Add cuts an area to the bounds, drops it if nothing new is left, and otherwise
 * appends it and lets Merge restore the list's rules. The bounds must therefore be set before
 * areas are added.
 */
#include "engine/render/DirtyRegion.h"

#include <limits>

namespace Engine {

void DirtyRegion::Add(const PixelRect& rect) {
    PixelRect cut = PixelRect::Intersect(rect, _bounds);
    if (cut.Empty()) return;
    // An area wholly inside one stored rectangle adds nothing, which also makes repeated adds
    // cheap.
    for (const PixelRect& existing : _rects)
        if (PixelRect::Intersect(existing, cut) == cut) return;
    _rects.push_back(cut);
    Merge();
}

long long DirtyRegion::Area() const {
    // Merge leaves no overlapping pair, so the plain sum counts no pixel twice.
    long long area = 0;
    for (const PixelRect& rect : _rects) area += rect.Area();
    return area;
}

void DirtyRegion::Merge() {
    // Join any two rectangles whose union wastes little; then, past the limit, the pair
    // whose union grows least.
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < _rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < _rects.size() && !joined; ++j) {
                PixelRect both = PixelRect::Union(_rects[i], _rects[j]);
                // The union may exceed the two areas by a quarter. Two 10x10 squares 5 apart give
                // 250 * 4 <= 200 * 5 and join; 6 apart, 1040 > 1000 keeps them separate.
                if (PixelRect::Overlap(_rects[i], _rects[j]) || both.Area() * 4 <= (_rects[i].Area() + _rects[j].Area()) * 5) {
                    _rects[i] = both;
                    // j is greater than i, so erasing it leaves the union at i in place. The scan
                    // then restarts, because the grown rectangle may now join others.
                    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
    }
    while (_rects.size() > _maxRects) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < _rects.size(); ++i)
            for (std::size_t j = i + 1; j < _rects.size(); ++j) {
                long long growth = PixelRect::Union(_rects[i], _rects[j]).Area() - _rects[i].Area() - _rects[j].Area();
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        _rects[bestI] = PixelRect::Union(_rects[bestI], _rects[bestJ]);
        _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
        // The forced union may overlap a third rectangle, so the cheap joins run again. The
        // recursion ends because each join removes a rectangle.
        Merge();
    }
}

} // namespace Engine
