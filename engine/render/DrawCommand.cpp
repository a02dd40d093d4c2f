/*
 * Decides whether two recorded calls would put the same pixels on the target, so that an unchanged
 * call need not be redrawn. Scalar state is compared first, then rectangles with a precision that
 * depends on the kind, then geometry.
 */
#include "engine/render/DrawCommand.h"

namespace Engine {

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// Fills and plain copies land on whole pixels (SDL cuts their rectangles that way): a move
// within a pixel draws the same.
bool SamePixels(const SDL_FRect& a, const SDL_FRect& b) {
    // The casts cut toward zero: 10.2 and 10.9 are the same pixel, 10.9 and 11.0 are not.
    return static_cast<int>(a.x) == static_cast<int>(b.x) && static_cast<int>(a.y) == static_cast<int>(b.y) &&
           static_cast<int>(a.w) == static_cast<int>(b.w) && static_cast<int>(a.h) == static_cast<int>(b.h);
}
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}
} // namespace

// Owner, part and bounds are left out, since they say who drew and where, not how. The texture is
// compared by id because an address can be reused for a different picture.
bool DrawCommand::SameDrawing(const DrawCommand& other) const {
    if (kind != other.kind || textureId != other.textureId || filtered != other.filtered || hasSource != other.hasSource ||
        !(clip == other.clip) || !SameColor(color, other.color) || angle != other.angle || flip != other.flip)
        return false;
    // CopyEx and Geometry keep the exact comparison, as a shift within a pixel can change their
    // result.
    bool whole = kind == Kind::Fill || kind == Kind::Copy;
    if (whole ? !SamePixels(target, other.target) : !SameRect(target, other.target)) return false;
    // Both sides agree on hasSource by now; without a source the rectangle's contents have no
    // meaning and are ignored.
    if (hasSource && !SameRect(source, other.source)) return false;
    // Equal sizes are required before the loop below may index both vertex lists with one counter.
    if (vertices.size() != other.vertices.size() || indices != other.indices) return false;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (!SameVertex(vertices[i], other.vertices[i])) return false;
    return true;
}

} // namespace Engine
