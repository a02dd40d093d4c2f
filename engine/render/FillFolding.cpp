/*
 * Replaces translucent fills by opaque pieces whose colours are computed ahead of drawing. For
 * each candidate, Fold walks back through the calls to find a base colour, then forward again,
 * splitting the area and blending in draw order. The result goes into the command's solids, while
 * its own colour and target stay as recorded.
 */
#include "engine/render/FillFolding.h"

namespace Engine {

namespace {
// The pixels a fill stores: SDL cuts its rectangle to whole pixels.
PixelRect FillPixels(const DrawCommand& c) {
    PixelRect drawn{static_cast<int>(c.target.x), static_cast<int>(c.target.y), static_cast<int>(c.target.w),
                    static_cast<int>(c.target.h)};
    return PixelRect::Intersect(drawn, c.clip);
}

// What another call may touch.
PixelRect Reach(const DrawCommand& c) {
    // A fill's exact pixels are used here instead of its bounds, so that a neighbour which merely
    // comes close does not count as touching.
    if (c.kind == DrawCommand::Kind::Fill) return FillPixels(c);
    if (c.baked && c.kind == DrawCommand::Kind::Copy) return PixelRect::Intersect(c.bakedRect, c.clip);
    return c.bounds;
}

// Integer division drops the fraction, and Blend relies on that happening once per product.
unsigned Mul(unsigned a, unsigned b) { return a * b / 255; }

// `rect` less `hole`, as up to four rectangles.
void Subtract(const PixelRect& rect, const PixelRect& hole, std::vector<DrawCommand::Solid>& out, SDL_Color color) {
    // A 10x10 rect with a 4x4 hole at (3, 3) gives 10x3 above and below and 3x4 on either side: 84
    // pixels, and 16 for the hole. The side pieces take just the hole's rows, so no pixel lands in
    // two pieces.
    PixelRect cut = PixelRect::Intersect(rect, hole);
    if (cut.Empty()) {
        out.push_back({rect, color});
        return;
    }
    if (cut.y > rect.y) out.push_back({{rect.x, rect.y, rect.w, cut.y - rect.y}, color});
    if (cut.YMax() < rect.YMax()) out.push_back({{rect.x, cut.YMax(), rect.w, rect.YMax() - cut.YMax()}, color});
    if (cut.x > rect.x) out.push_back({{rect.x, cut.y, cut.x - rect.x, cut.h}, color});
    if (cut.XMax() < rect.XMax()) out.push_back({{cut.XMax(), cut.y, rect.XMax() - cut.XMax(), cut.h}, color});
}

// Each overlapping fill can turn one piece into five, so the list needs a limit.
constexpr std::size_t kMaxPieces = 64;
} // namespace

SDL_Color FillFolding::Blend(SDL_Color under, SDL_Color fill) {
    unsigned a = fill.a, inva = 255 - a;
    // The products are cut separately: under 200, fill 3 and alpha 128 give 99 + 1 = 100, where a
    // single division of the sum would give 101. The sum cannot pass 255, because the two weights
    // add up to 255.
    auto channel = [&](unsigned d, unsigned s) { return static_cast<Uint8>(Mul(inva, d) + Mul(s, a)); };
    return {channel(under.r, fill.r), channel(under.g, fill.g), channel(under.b, fill.b), 255};
}

void FillFolding::Apply(std::vector<DrawCommand>& commands) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        DrawCommand& c = commands[i];
        // Pieces from an earlier pass must not survive, since a refused fold leaves solids as it
        // finds them.
        c.solids.clear();
        // Alpha 255 is already a plain store and alpha 0 changes nothing, so neither needs
        // folding.
        if (c.kind == DrawCommand::Kind::Fill && c.color.a < 255 && c.color.a > 0) Fold(commands, i);
    }
}

bool FillFolding::Fold(std::vector<DrawCommand>& commands, std::size_t index) {
    const PixelRect area = FillPixels(commands[index]);
    if (area.Empty()) return false;
    // Back to the opaque fill that lies under the whole area; only fills may come between.
    std::size_t base = index;
    while (base > 0) {
        --base;
        const DrawCommand& c = commands[base];
        if (c.skip || c.hidden) continue;
        PixelRect reach = Reach(c);
        if (!PixelRect::Overlap(reach, area)) continue;
        // Anything but a fill may leave varied colours under the area, which no flat piece can
        // reproduce.
        if (c.kind != DrawCommand::Kind::Fill) return false;
        // An opaque fill over just part of the area does not end the search; the forward pass lays
        // it over the pieces like any other fill.
        if (c.color.a == 255 && PixelRect::Intersect(reach, area) == area) break;
        if (base == 0) return false;
    }
    if (commands[base].kind != DrawCommand::Kind::Fill || commands[base].color.a != 255) return false;
    // Forward again, splitting the area by each fill and blending as SDL would.
    std::vector<DrawCommand::Solid> pieces{{area, commands[base].color}};
    std::vector<DrawCommand::Solid> next;
    // The range includes index itself, so the fill being folded is blended last. Earlier fills are
    // read by their recorded colour, whether or not they were folded too.
    for (std::size_t k = base + 1; k <= index; ++k) {
        const DrawCommand& c = commands[k];
        if (c.skip || c.hidden || c.kind != DrawCommand::Kind::Fill || c.color.a == 0) continue;
        PixelRect reach = FillPixels(c);
        if (!PixelRect::Overlap(reach, area)) continue;
        next.clear();
        for (const DrawCommand::Solid& piece : pieces) {
            PixelRect inside = PixelRect::Intersect(piece.rect, reach);
            if (inside.Empty()) {
                next.push_back(piece);
                continue;
            }
            // The part outside keeps its colour and the part inside gets the new one, so the
            // pieces go on tiling the area without gaps or overlap.
            Subtract(piece.rect, reach, next, piece.color);
            SDL_Color color = c.color.a == 255 ? c.color : Blend(piece.color, c.color);
            color.a = 255;
            next.push_back({inside, color});
        }
        pieces.swap(next);
        // Giving up here leaves solids empty, and the command stays an ordinary translucent fill.
        if (pieces.size() > kMaxPieces) return false;
    }
    commands[index].solids = std::move(pieces);
    return true;
}

} // namespace Engine
