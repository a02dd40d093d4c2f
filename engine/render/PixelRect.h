/*
 * Integer rectangle arithmetic for cutting and merging areas of the frame. XMax and YMax lie one
 * past the last pixel, so rectangles that merely share an edge do not overlap.
 */
#pragma once

#include <algorithm>

namespace Engine {

// A rectangle of whole pixels of the drawing target.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr int XMax() const { return x + w; }
    constexpr int YMax() const { return y + h; }
    constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
    constexpr bool operator==(const PixelRect&) const = default;

    static PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
        int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        int x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        // Rectangles that are apart give size 0, not a negative one: 0 to 10 against 20 to 30
        // gives 10 - 20, raised to 0.
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    static PixelRect Union(const PixelRect& a, const PixelRect& b) {
        // An empty rectangle's corner must not count, or a default one would stretch the union to
        // the origin.
        if (a.Empty()) return b;
        if (b.Empty()) return a;
        int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
    }
    static bool Overlap(const PixelRect& a, const PixelRect& b) { return !Intersect(a, b).Empty(); }
};

} // namespace Engine
