#pragma once

#include "engine/render/DrawCommand.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace Engine {

// Pictures kept already scaled, sliced and tinted at their size on screen, so that
// drawing them is a plain blended copy. A run of copies that one graphic makes from one
// texture in one colour (a picture, its nine slices, a line of text) is baked into one
// texture the second time the same run is drawn; runs seen once (a size in the middle of
// a tween) are drawn directly. The key is the texture, its filtering, the tint and every
// piece's source and destination size and offset (9-slice pieces as cut at their shared
// whole-pixel edges, a sliced bar's pieces at its fill amount), so any change of size,
// tint, slicing, fill or frame makes a new entry. A translucent run is baked with its
// opacity in the picture when that opacity comes back (a glow held at half, a text at 40 %);
// until then (and through a fade) the opaque bake is drawn with the opacity. A turn is
// applied when the baked picture is drawn: a turned picture is baked upright, and when the
// same turn comes back (angle and size alike, anywhere by whole pixels: SDL's software
// turn uses only the whole pixels of a place) it is kept turned too.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    // Marks runs of `commands` that draw from baked pictures (baking what is due).
    void Apply(std::vector<DrawCommand>& commands);
    void Clear();
    // Drops every picture and makes the next ones with `renderer`.
    void SetRenderer(SDL_Renderer* renderer) {
        Clear();
        _renderer = renderer;
    }

    std::size_t Count() const { return _entries.size(); }
    long long BakedPixels() const { return _bakedPixels; }
    // Baked pixels beyond this are not added until old ones are dropped.
    void SetPixelBudget(long long pixels) { _pixelBudget = pixels; }
    // Baked pictures are kept in streaming textures, whose pixels the renderer can read
    // (a software renderer drawing into a surface of ours).
    void SetReadable(bool readable) { _readable = readable; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };
    struct Piece {
        SDL_Rect source;
        SDL_Rect target;
    };

    // The entry of `key`, baked (at opacity `alpha`) when it is seen the second time; null the first time.
    Entry* Find(const std::vector<int>& key, const PixelRect& area, const std::vector<DrawCommand>& commands, std::size_t first,
                const std::vector<Piece>& pieces, Uint8 alpha);
    // Marks the run [first, end) as drawn by the entry's picture.
    static void Use(std::vector<DrawCommand>& commands, std::size_t first, std::size_t end, const Entry& entry,
                    const PixelRect& area, bool withAlpha);
    bool Bake(Entry& entry, const std::vector<DrawCommand>& commands, std::size_t first, const std::vector<Piece>& pieces,
              const PixelRect& area, Uint8 alpha);
    // A turned picture whose turn comes back (a road piece, a held sway) is kept turned, in
    // a picture of its own drawn as a plain copy; `key` is its upright run's.
    void ApplyTurned(DrawCommand& turned, std::vector<int>& key);
    // A textured shape (a part of a radial fill) baked as it is drawn, moved to its own picture.
    void ApplyToShape(DrawCommand& shape);
    // A cleared picture of `area`'s size in the format of `like`, made the drawing target.
    SDL_Texture* NewTarget(SDL_Texture* like, const PixelRect& area);
    // Ends drawing into `texture`; the picture to keep (a readable copy when asked for).
    SDL_Texture* FinishTarget(SDL_Texture* texture);
    void Evict();

    SDL_Renderer* _renderer;
    SDL_Texture* _previousTarget = nullptr;
    std::map<std::vector<int>, Entry> _entries;
    std::uint64_t _use = 0;
    long long _bakedPixels = 0;
    long long _pixelBudget = 64ll * 1024 * 1024;
    bool _readable = false;
};

} // namespace Engine
