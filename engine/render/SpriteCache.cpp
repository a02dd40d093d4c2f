#include "engine/render/SpriteCache.h"

#include <SDL.h>

namespace Engine {

namespace {
// A destination the way SDL's renderers cut it to whole pixels.
SDL_Rect Whole(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

bool SameRun(const DrawCommand& a, const DrawCommand& b) {
    return b.kind == DrawCommand::Kind::Copy && a.owner == b.owner && a.textureId == b.textureId && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

constexpr std::uint64_t kKeepUses = 240;
} // namespace

SpriteCache::~SpriteCache() { Clear(); }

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
        first.baked = nullptr;
        first.skip = false;
        if (first.kind != DrawCommand::Kind::Copy || !first.texture) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < commands.size() && SameRun(first, commands[end])) {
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
            if (target.w <= 0 || target.h <= 0) continue;
            scaled = scaled || source.w != target.w || source.h != target.h;
            pieces.push_back({source, target});
            area = PixelRect::Union(area, {target.x, target.y, target.w, target.h});
        }
        bool tinted = first.color.r != 255 || first.color.g != 255 || first.color.b != 255;
        if (pieces.empty() || (!scaled && !tinted && pieces.size() == 1)) {
            i = end;
            continue;
        }
        key.assign({static_cast<int>(first.textureId & 0x7FFFFFFF), static_cast<int>(first.textureId >> 31), first.color.r,
                    first.color.g, first.color.b});
        for (const Piece& p : pieces)
            key.insert(key.end(), {p.source.x, p.source.y, p.source.w, p.source.h, p.target.x - area.x, p.target.y - area.y,
                                   p.target.w, p.target.h});
        auto it = _entries.find(key);
        if (it == _entries.end()) {
            // Seen once: drawn directly; baked if it comes back.
            _entries.emplace(key, Entry{nullptr, 0, 0, false, _use});
        } else {
            Entry& entry = it->second;
            entry.lastUsed = _use;
            if (!entry.texture && _bakedPixels + area.Area() <= _pixelBudget) Bake(entry, commands, i, end, pieces, area);
            if (entry.texture) {
                first.baked = entry.texture;
                first.bakedOpaque = entry.opaque;
                first.bakedRect = area;
                for (std::size_t k = i + 1; k < end; ++k) commands[k].skip = true;
            }
        }
        i = end;
    }
    if (_use % 120 == 0) Evict();
}

bool SpriteCache::Bake(Entry& entry, const std::vector<DrawCommand>& commands, std::size_t first, std::size_t end,
                       const std::vector<Piece>& pieces, const PixelRect& area) {
    // In the source's own format: the blit from it then takes the same path as the source's would.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_QueryTexture(commands[first].texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!texture) return false;
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return false;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // Copied, not blended: the baked picture keeps the source's own coverage.
    SDL_Texture* source = commands[first].texture;
    const SDL_Color& color = commands[first].color;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(source, 255);
    for (const Piece& p : pieces) {
        SDL_Rect to{p.target.x - area.x, p.target.y - area.y, p.target.w, p.target.h};
        SDL_RenderCopy(_renderer, source, &p.source, &to);
    }
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    (void)end;
    entry.texture = texture;
    // One piece of an opaque picture fills its whole rectangle.
    entry.opaque = pieces.size() == 1 && commands[first].opaque;
    entry.width = area.w;
    entry.height = area.h;
    _bakedPixels += area.Area();
    return true;
}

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
