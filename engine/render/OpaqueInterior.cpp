#include "engine/render/OpaqueInterior.h"

#include <vector>

namespace Engine {

PixelRect OpaqueInterior::Largest(const std::uint32_t* pixels, int stride, int width, int height) {
    // Row by row, how many opaque pixels stand above each column; the largest rectangle
    // under that skyline (a stack of rising heights) ends at this row.
    PixelRect best;
    if (!pixels || width <= 0 || height <= 0) return best;
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> stack;
    stack.reserve(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) heights[x] = (row[x] >> 24) == 0xFF ? heights[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= width; ++x) {
            int h = heights[x];
            while (!stack.empty() && heights[stack.back()] >= h) {
                int top = heights[stack.back()];
                stack.pop_back();
                int left = stack.empty() ? 0 : stack.back() + 1;
                PixelRect found{left, y - top + 1, x - left, top};
                if (found.Area() > best.Area()) best = found;
            }
            stack.push_back(x);
        }
    }
    return best;
}

} // namespace Engine
