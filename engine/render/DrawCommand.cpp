#include "engine/render/DrawCommand.h"

namespace Engine {

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}
} // namespace

bool DrawCommand::SameDrawing(const DrawCommand& other) const {
    if (kind != other.kind || textureId != other.textureId || hasSource != other.hasSource || !(clip == other.clip) ||
        !SameRect(target, other.target) || !SameColor(color, other.color) || angle != other.angle || flip != other.flip)
        return false;
    if (hasSource && !SameRect(source, other.source)) return false;
    if (vertices.size() != other.vertices.size() || indices != other.indices) return false;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (!SameVertex(vertices[i], other.vertices[i])) return false;
    return true;
}

} // namespace Engine
