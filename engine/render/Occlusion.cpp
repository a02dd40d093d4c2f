#include "engine/render/Occlusion.h"

#include <algorithm>

namespace Engine {

namespace {
PixelRect Whole(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// `piece` less `cover`, as up to four rectangles (above, below, left, right).
void Subtract(const PixelRect& piece, const PixelRect& cover, std::vector<PixelRect>& out) {
    PixelRect cut = PixelRect::Intersect(piece, cover);
    if (cut.Empty()) {
        out.push_back(piece);
        return;
    }
    if (cut.y > piece.y) out.push_back({piece.x, piece.y, piece.w, cut.y - piece.y});
    if (cut.YMax() < piece.YMax()) out.push_back({piece.x, cut.YMax(), piece.w, piece.YMax() - cut.YMax()});
    // The parts beside the cover are whole groups of eight pixels wide (the cover shrunk to
    // fit): a row's last few pixels are blended one by one, a part's too.
    int left = (cut.x - piece.x + 7) / 8 * 8, right = (piece.XMax() - cut.XMax() + 7) / 8 * 8;
    int x0 = piece.x + left, x1 = piece.XMax() - right;
    if (x1 <= x0) {
        out.push_back({piece.x, cut.y, piece.w, cut.h});
        return;
    }
    if (left > 0) out.push_back({piece.x, cut.y, left, cut.h});
    if (right > 0) out.push_back({x1, cut.y, right, cut.h});
}
} // namespace

PixelRect Occlusion::CoverOf(const DrawCommand& c) {
    if (c.skip || c.hidden) return {};
    // A baked picture drawn at full opacity (its own in it) copies its opaque pixels as they are.
    auto bakedInterior = [&c] {
        PixelRect inside = c.bakedInterior;
        if (inside.Empty() || (!c.bakedAlpha && c.color.a != 255)) return PixelRect{};
        inside.x += c.bakedRect.x;
        inside.y += c.bakedRect.y;
        return PixelRect::Intersect(PixelRect::Intersect(inside, c.bakedRect), c.clip);
    };
    switch (c.kind) {
    case DrawCommand::Kind::Fill:
        // A folded fill is opaque pieces that tile its rectangle.
        if (c.color.a != 255 && c.solids.empty()) return {};
        return PixelRect::Intersect(Whole(c.target), c.clip);
    case DrawCommand::Kind::Copy: {
        if (c.baked && c.bakedOpaque && c.color.a == 255) return PixelRect::Intersect(c.bakedRect, c.clip);
        if (c.baked) return bakedInterior();
        if (c.color.a != 255) return {};
        PixelRect to = Whole(c.target);
        if (c.opaque) return PixelRect::Intersect(to, c.clip);
        // An unscaled, untinted picture copies its opaque pixels as they are.
        if (c.interior.Empty() || c.color.r != 255 || c.color.g != 255 || c.color.b != 255) return {};
        if (!c.hasSource || c.source.w != to.w || c.source.h != to.h) return {};
        PixelRect inside = PixelRect::Intersect(c.interior, {c.source.x, c.source.y, c.source.w, c.source.h});
        if (inside.Empty()) return {};
        inside.x += to.x - c.source.x;
        inside.y += to.y - c.source.y;
        return PixelRect::Intersect(inside, c.clip);
    }
    case DrawCommand::Kind::CopyEx: return c.baked && c.bakedTurned ? bakedInterior() : PixelRect{};
    case DrawCommand::Kind::Geometry: return c.baked ? bakedInterior() : PixelRect{};
    }
    return {};
}

void Occlusion::Build(const std::vector<DrawCommand>& commands) {
    _covers.clear();
    _wholeOrNothing.clear();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        PixelRect rect = CoverOf(c);
        if (!rect.Empty()) _covers.push_back({i, rect});
        // What is itself opaque is stored in one sweep, memory bound: cut, it would spare
        // little and leave the calls over it to fetch their pixels piece by piece.
        _wholeOrNothing.push_back(!rect.Empty() &&
                                  (c.kind == DrawCommand::Kind::Fill || c.bakedOpaque || (!c.baked && c.opaque)));
    }
}

void Occlusion::StartBand(const PixelRect& band) {
    _band.clear();
    for (const Cover& cover : _covers) {
        PixelRect rect = PixelRect::Intersect(cover.rect, band);
        if (!rect.Empty()) _band.push_back({cover.index, rect});
    }
}

void Occlusion::Visible(std::size_t index, const PixelRect& area, std::vector<PixelRect>& parts) {
    // More pieces than this cost more to draw one by one than the pixels they spare.
    constexpr std::size_t kMostParts = 24;
    parts.clear();
    if (area.Empty()) return;
    parts.push_back(area);
    for (const Cover& cover : _band) {
        if (cover.index <= index || !PixelRect::Overlap(cover.rect, area)) continue;
        _next.clear();
        for (const PixelRect& part : parts) Subtract(part, cover.rect, _next);
        if (_next.size() > kMostParts) break;
        parts.swap(_next);
        if (parts.empty()) return;
    }
    if (parts.empty()) return;
    if (_wholeOrNothing[index]) {
        parts.assign(1, area);
        return;
    }
    // Cut in pieces, a call costs a start for each piece and a slow tail for each row of one:
    // a little hidden is drawn all the same.
    long long shown = 0;
    for (const PixelRect& part : parts) shown += part.Area();
    if (area.Area() - shown < std::max(area.Area() / 4, 2048ll)) parts.assign(1, area);
}

} // namespace Engine
