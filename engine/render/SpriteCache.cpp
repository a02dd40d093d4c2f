/*
 * Replaces drawing calls that keep coming back with ready-made textures, so that scaling, tinting,
 * turning and fading are paid for once. Each frame's command list passes through Apply, which
 * groups neighbouring copies into runs, describes a run, turn or shape as a list of integers and
 * looks that up in one shared table. The first sighting only leaves an empty entry; a later one
 * draws the texture, provided the pixel budget has room. Commands then carry a borrowed pointer to
 * the texture, while the table owns it. Every bake goes through NewTarget and then FinishTarget,
 * which switch the renderer's target away and back, so the two must stay paired.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {
// A destination the way SDL's renderers cut it to whole pixels.
SDL_Rect Whole(const SDL_FRect& r) {
    // Position and size are cut separately, so x 10.6 with width 5.6 becomes 10 and 5 and ends at
    // 15, although 10.6 + 5.6 lies past 16.
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// Tells whether `b` can continue a run begun by `a`, whose own kind the caller has already
// checked. Tint and opacity must match because the whole run is baked with the first command's
// colour.
bool SameRun(const DrawCommand& a, const DrawCommand& b) {
    return b.kind == DrawCommand::Kind::Copy && a.owner == b.owner && a.textureId == b.textureId && a.filtered == b.filtered &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// Counted in calls of Apply. Eviction runs on every 120th call and needs an age above 240, so an
// unused entry goes 241 to 360 calls after its last use.
constexpr std::uint64_t kKeepUses = 240;
} // namespace

// The renderer must still exist here, since SDL_DestroyRenderer frees the textures made with it.
SpriteCache::~SpriteCache() { Clear(); }

// Any command still holding a `baked` pointer from this cache must not be drawn after this; a new
// Apply sets the pointers again.
void SpriteCache::Clear() {
    for (auto& [key, entry] : _entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    _entries.clear();
    _bakedPixels = 0;
}

void SpriteCache::Apply(std::vector<DrawCommand>& commands) {
    ++_use;
    std::vector<Piece> pieces;
    std::vector<int> key;
    for (std::size_t i = 0; i < commands.size();) {
        DrawCommand& first = commands[i];
        // Reset before any early exit below, so a command that finds no baked picture is left in
        // the state for direct drawing.
        first.baked = nullptr;
        first.bakedAlpha = false;
        first.bakedTurned = false;
        first.skip = false;
        if (first.kind == DrawCommand::Kind::Geometry && first.texture) {
            ApplyToShape(first);
            ++i;
            continue;
        }
        // A turned picture is baked upright at its size and turned when drawn.
        bool turned = first.kind == DrawCommand::Kind::CopyEx;
        if ((first.kind != DrawCommand::Kind::Copy && !turned) || !first.texture) {
            ++i;
            continue;
        }
        // The run is [i, end). A turned picture stays a run of one, because each turn has its own
        // centre and angle.
        std::size_t end = i + 1;
        while (!turned && end < commands.size() && SameRun(first, commands[end])) {
            commands[end].baked = nullptr;
            commands[end].skip = false;
            ++end;
        }
        int textureW = 0, textureH = 0;
        SDL_QueryTexture(first.texture, nullptr, nullptr, &textureW, &textureH);
        pieces.clear();
        PixelRect area;
        bool scaled = false;
        for (std::size_t k = i; k < end; ++k) {
            const DrawCommand& c = commands[k];
            SDL_Rect source = c.hasSource ? c.source : SDL_Rect{0, 0, textureW, textureH};
            SDL_Rect target = Whole(c.target);
            // Pieces that shrink to nothing are not baked, but they stay in the run and are
            // skipped with it when a baked picture stands in.
            if (target.w <= 0 || target.h <= 0) continue;
            scaled = scaled || source.w != target.w || source.h != target.h;
            pieces.push_back({source, target});
            area = PixelRect::Union(area, {target.x, target.y, target.w, target.h});
        }
        bool tinted = first.color.r != 255 || first.color.g != 255 || first.color.b != 255;
        // A plain copy of a picture: nothing to bake unless its opacity or a turn is.
        bool plain = !scaled && !tinted && pieces.size() == 1;
        // One unscaled, untinted, opaque, upright piece would bake to a copy of itself. The other
        // plain cases go on: a translucent one can use a faded picture and a turned one a turned
        // picture.
        if (pieces.empty() || (plain && first.color.a == 255 && !turned)) {
            i = end;
            continue;
        }
        // Targets are stored relative to the run's corner, so a run that moves by whole pixels
        // finds the same picture: pieces at x 100 and 110 give 0 and 10, and still do after moving
        // to 130 and 140. The id is split after 31 bits so that the low part fits an int.
        key.assign({static_cast<int>(first.textureId & 0x7FFFFFFF), static_cast<int>(first.textureId >> 31),
                    first.filtered ? 1 : 0, first.color.r, first.color.g, first.color.b});
        for (const Piece& p : pieces)
            key.insert(key.end(), {p.source.x, p.source.y, p.source.w, p.source.h, p.target.x - area.x, p.target.y - area.y,
                                   p.target.w, p.target.h});
        bool done = false;
        // A translucent run also gets a picture with its opacity in it: SDL blends a picture
        // with an opacity of its own several times slower than one without.
        if (first.color.a != 255) {
            // The opacity is a temporary tail on the key, negated: 128 ends it with -128. It is
            // popped again because the lookups below need the key without it.
            key.push_back(-static_cast<int>(first.color.a));
            Entry* faded = Find(key, area, commands, i, pieces, first.color.a);
            key.pop_back();
            if (faded && faded->texture) {
                Use(commands, i, end, *faded, area, true);
                done = true;
            }
        }
        // Reached by opaque runs and by translucent ones whose faded picture is not there yet.
        // During a fade the opacity differs each frame, so faded keys keep being new, while this
        // entry has the same key throughout and is baked on its second sighting, to be drawn with
        // the command's own opacity.
        if (!done && !plain)
            if (Entry* entry = Find(key, area, commands, i, pieces, 255); entry && entry->texture)
                Use(commands, i, end, *entry, area, false);
        // Comes after the upright lookup, because the turn is made from the upright baked picture
        // when there is one.
        if (turned) ApplyTurned(first, key);
        i = end;
    }
    // Done after the loop: entries used by this list carry the current `_use`, so no pointer just
    // handed out is destroyed.
    if (_use % 120 == 0) Evict();
}

// Returns null on the first sighting, and otherwise an entry whose texture may still be null when
// the budget is full or baking failed, so callers check both. Two equal runs in one list already
// count as two sightings: the first is drawn directly and the second bakes.
SpriteCache::Entry* SpriteCache::Find(const std::vector<int>& key, const PixelRect& area,
                                      const std::vector<DrawCommand>& commands, std::size_t first,
                                      const std::vector<Piece>& pieces, Uint8 alpha) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        // Seen once: drawn directly; baked if it comes back.
        _entries.emplace(key, Entry{nullptr, 0, 0, false, _use});
        return nullptr;
    }
    Entry& entry = it->second;
    entry.lastUsed = _use;
    // Tested before baking, so the total never passes the budget through this step. An entry
    // refused here is tried again at each later sighting and can succeed once eviction has freed
    // pixels.
    if (!entry.texture && _bakedPixels + area.Area() <= _pixelBudget) Bake(entry, commands, first, pieces, area, alpha);
    return &entry;
}

// The first command stands for the whole run and the rest are skipped. `area` is this frame's
// place, not the one at baking time. `withAlpha` records that the opacity is already in the
// pixels; applying 128 a second time would leave about a quarter instead of a half.
void SpriteCache::Use(std::vector<DrawCommand>& commands, std::size_t first, std::size_t end, const Entry& entry,
                      const PixelRect& area, bool withAlpha) {
    DrawCommand& c = commands[first];
    c.baked = entry.texture;
    c.bakedOpaque = entry.opaque;
    c.bakedAlpha = withAlpha;
    c.bakedRect = area;
    for (std::size_t k = first + 1; k < end; ++k) commands[k].skip = true;
}

bool SpriteCache::Bake(Entry& entry, const std::vector<DrawCommand>& commands, std::size_t first,
                       const std::vector<Piece>& pieces, const PixelRect& area, Uint8 alpha) {
    // In the source's own format: the blit from it then takes the same path as the source's would.
    SDL_Texture* source = commands[first].texture;
    SDL_Texture* texture = NewTarget(source, area);
    if (!texture) return false;
    // Copied, not blended: the baked picture keeps the source's own coverage.
    const SDL_Color& color = commands[first].color;
    // With blending off, SDL still multiplies by the colour and alpha mods but overwrites the
    // target, so tint and opacity end up in the stored pixels without mixing with the cleared
    // background.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(source, alpha);
    for (const Piece& p : pieces) {
        SDL_Rect to{p.target.x - area.x, p.target.y - area.y, p.target.w, p.target.h};
        SDL_RenderCopy(_renderer, source, &p.source, &to);
    }
    // Set to fixed values, not to what was there before: the cache takes for granted that source
    // textures normally blend at full opacity.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(source, 255);
    entry.texture = FinishTarget(texture);
    // One piece of an opaque picture fills its whole rectangle.
    entry.opaque = pieces.size() == 1 && commands[first].opaque && alpha == 255;
    entry.width = area.w;
    entry.height = area.h;
    _bakedPixels += area.Area();
    return true;
}

// Replaces the upright picture of a turned command with one already turned. `key` comes in
// describing the upright picture, is extended for the lookup and is cut back to its old length
// before baking. On an early return the command keeps whatever the upright lookup gave it.
void SpriteCache::ApplyTurned(DrawCommand& turned, std::vector<int>& key) {
    // SDL cuts a destination to whole pixels towards zero: moved by whole pixels into a
    // picture of its own, a turn lands on the same pixels only where nothing is negative.
    if (turned.target.x < 0 || turned.target.y < 0) return;
    const SDL_FRect& t = turned.target;
    // Only the whole pixels of the place count (its size sets the turn's centre), so the
    // picture is placed from them: a sway that moves by less than a pixel keeps its turns.
    float left = std::floor(t.x), top = std::floor(t.y);
    float cx = left + t.w / 2, cy = top + t.h / 2;
    float radians = static_cast<float>(turned.angle * 3.14159265358979323846 / 180.0);
    float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    float hw = (t.w * c + t.h * s) / 2, hh = (t.w * s + t.h * c) / 2;
    // The box around the turned rectangle, with a spare pixel before it and more after it for
    // rounding. A 40 by 20 picture at 100, 50 turned by 30 degrees has its centre at 120, 60 and
    // half extents of about 22.3 and 18.7, which gives x 96, y 40, width 48 and height 41.
    PixelRect area{static_cast<int>(std::floor(cx - hw)) - 1, static_cast<int>(std::floor(cy - hh)) - 1,
                   static_cast<int>(std::ceil(2 * hw)) + 3, static_cast<int>(std::ceil(2 * hh)) + 3};
    area.x = std::max(area.x, 0);
    area.y = std::max(area.y, 0);
    // Floats enter the key as their exact bit patterns, so the slightest change of size counts as
    // another picture.
    auto bits = [](float f) {
        int i = 0;
        std::memcpy(&i, &f, sizeof i);
        return i;
    };
    std::int64_t angle = 0;
    std::memcpy(&angle, &turned.angle, sizeof angle);
    std::size_t size = key.size();
    // The corner is stored relative to the box, so a turned picture moved by whole pixels can be
    // found again. The opacity belongs in the key because it is baked in.
    key.insert(key.end(),
               {-3, static_cast<int>(angle & 0xFFFFFFFF), static_cast<int>(angle >> 32), turned.flip,
                static_cast<int>(left) - area.x, static_cast<int>(top) - area.y, bits(t.w), bits(t.h), turned.color.a});
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(key, Entry{nullptr, 0, 0, false, _use});
        key.resize(size);
        return;
    }
    key.resize(size);
    Entry& entry = it->second;
    entry.lastUsed = _use;
    if (!entry.texture && _bakedPixels + area.Area() <= _pixelBudget) {
        // Turned into a picture of its own with nothing blended, it is what SDL would blend.
        SDL_Texture* source = turned.baked ? turned.baked : turned.texture;
        SDL_Texture* texture = NewTarget(source, area);
        if (!texture) return;
        SDL_FRect to{left - static_cast<float>(area.x), top - static_cast<float>(area.y), t.w, t.h};
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        // An upright baked picture already holds the tint, and with `bakedAlpha` the opacity too,
        // so only what is still lacking is applied. It is also used whole, since the source
        // rectangle was cut out when it was baked.
        SDL_SetTextureAlphaMod(source, turned.baked && turned.bakedAlpha ? 255 : turned.color.a);
        if (!turned.baked) SDL_SetTextureColorMod(source, turned.color.r, turned.color.g, turned.color.b);
        const SDL_Rect* from = !turned.baked && turned.hasSource ? &turned.source : nullptr;
        SDL_RenderCopyExF(_renderer, source, from, &to, turned.angle, nullptr, static_cast<SDL_RendererFlip>(turned.flip));
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        entry.texture = FinishTarget(texture);
        entry.width = area.w;
        entry.height = area.h;
        _bakedPixels += area.Area();
    }
    if (!entry.texture) return;
    turned.baked = entry.texture;
    turned.bakedTurned = true;
    turned.bakedAlpha = true;
    turned.bakedRect = area;
}

// Bakes a textured triangle list by its bounding box. The key holds every vertex relative to the
// box's whole-pixel corner, so a move by whole pixels can reuse the picture while a move by a
// fraction makes a new one.
void SpriteCache::ApplyToShape(DrawCommand& shape) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const SDL_Vertex& v : shape.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    if (shape.vertices.empty()) return;
    // Moved by whole pixels into its own picture, the shape covers the same pixels.
    PixelRect area{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    // The extra pixel leaves room at the far edge: x from 10.2 to 29.5 gives a start of 10 and a
    // width of 30 - 10 + 1 = 21.
    area.w = static_cast<int>(std::ceil(x1)) - area.x + 1;
    area.h = static_cast<int>(std::ceil(y1)) - area.y + 1;
    // The -1 sits where the keys of runs hold 0 or 1 for filtering, so a shape can never match a
    // run in the shared table.
    std::vector<int> key{static_cast<int>(shape.textureId & 0x7FFFFFFF), static_cast<int>(shape.textureId >> 31), -1,
                         shape.filtered ? 1 : 0};
    auto bits = [](float f) {
        int i = 0;
        std::memcpy(&i, &f, sizeof i);
        return i;
    };
    for (const SDL_Vertex& v : shape.vertices)
        key.insert(key.end(), {bits(v.position.x - static_cast<float>(area.x)), bits(v.position.y - static_cast<float>(area.y)),
                               v.color.r | (v.color.g << 8) | (v.color.b << 16) | (v.color.a << 24), bits(v.tex_coord.x),
                               bits(v.tex_coord.y)});
    key.insert(key.end(), shape.indices.begin(), shape.indices.end());
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(key, Entry{nullptr, 0, 0, false, _use});
        return;
    }
    Entry& entry = it->second;
    entry.lastUsed = _use;
    if (!entry.texture && _bakedPixels + area.Area() <= _pixelBudget) {
        SDL_Texture* texture = NewTarget(shape.texture, area);
        if (!texture) return;
        std::vector<SDL_Vertex> moved = shape.vertices;
        for (SDL_Vertex& v : moved) {
            v.position.x -= static_cast<float>(area.x);
            v.position.y -= static_cast<float>(area.y);
        }
        SDL_SetTextureBlendMode(shape.texture, SDL_BLENDMODE_NONE);
        // Tint and opacity come from the vertex colours here, so mods left over from another draw
        // must not be multiplied in.
        SDL_SetTextureColorMod(shape.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(shape.texture, 255);
        SDL_RenderGeometry(_renderer, shape.texture, moved.data(), static_cast<int>(moved.size()), shape.indices.data(),
                           static_cast<int>(shape.indices.size()));
        SDL_SetTextureBlendMode(shape.texture, SDL_BLENDMODE_BLEND);
        entry.texture = FinishTarget(texture);
        entry.width = area.w;
        entry.height = area.h;
        _bakedPixels += area.Area();
    }
    shape.baked = entry.texture;
    shape.bakedRect = area;
}

// Makes an empty texture and leaves it as the current render target. On failure it returns null
// with no texture left behind, and the caller must not go on to FinishTarget.
SDL_Texture* SpriteCache::NewTarget(SDL_Texture* like, const PixelRect& area) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(like, &format, nullptr, nullptr, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!texture) return nullptr;
    // A turned baked picture is turned as smoothly as its source would have been.
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(like, &scaleMode) == 0) SDL_SetTextureScaleMode(texture, scaleMode);
    // There is a single slot for the old target, so one bake must be finished before the next
    // begins.
    _previousTarget = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // A clip left from drawing the frame would cut the baked picture. Clearing to transparent
    // matters because pieces, turns and shapes need not cover the whole box.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    return texture;
}

// Takes over `texture` and returns the one to keep, which may be a different one, so the caller
// must use only the result. If any step of reading back fails, the target texture itself is kept.
SDL_Texture* SpriteCache::FinishTarget(SDL_Texture* texture) {
    SDL_Texture* kept = texture;
    Uint32 format = 0;
    int w = 0, h = 0;
    if (_readable && SDL_QueryTexture(texture, &format, nullptr, &w, &h) == 0) {
        // Read back into a streaming picture of the same pixels.
        SDL_Texture* readable = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = nullptr;
        int pitch = 0;
        bool copied = readable && SDL_LockTexture(readable, nullptr, &pixels, &pitch) == 0;
        if (copied) {
            // Reads from the current render target, so this has to happen before the previous
            // target is restored.
            copied = SDL_RenderReadPixels(_renderer, nullptr, format, pixels, pitch) == 0;
            SDL_UnlockTexture(readable);
        }
        if (copied) {
            SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
            if (SDL_GetTextureScaleMode(texture, &scaleMode) == 0) SDL_SetTextureScaleMode(readable, scaleMode);
            kept = readable;
        } else if (readable) {
            SDL_DestroyTexture(readable);
        }
    }
    SDL_SetRenderTarget(_renderer, _previousTarget);
    // Only after the target is switched back: destroying the current target would make SDL change
    // targets by itself.
    if (kept != texture) SDL_DestroyTexture(texture);
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
    return kept;
}

// Entries that never got a texture expire as well, which keeps one-time sightings from piling up;
// only those with a texture give pixels back to the budget.
void SpriteCache::Evict() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_use - it->second.lastUsed > kKeepUses) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                _bakedPixels -= static_cast<long long>(it->second.width) * it->second.height;
            }
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
