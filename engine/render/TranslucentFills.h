#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

namespace Engine {

// Translucent fills drawn as copies of an opaque picture of their colour with the fill's
// opacity: SDL's software renderer blends such a copy (a picture without an alpha channel
// and one opacity for all of it) about five times faster than it blends a fill. One
// picture per colour, as large as the largest fill of that colour yet.
class TranslucentFills {
public:
    explicit TranslucentFills(SDL_Renderer* renderer) : _renderer(renderer) {}
    TranslucentFills(const TranslucentFills&) = delete;
    TranslucentFills& operator=(const TranslucentFills&) = delete;
    ~TranslucentFills() { Clear(); }

    // Draws `rect` in `color` (its alpha the opacity) clipped as the renderer is; false when
    // no picture could be made (the caller fills instead).
    bool Draw(const SDL_Rect& rect, SDL_Color color);
    // Called once a frame: pictures no fill used for a while are dropped.
    void EndFrame();
    void Clear();
    // Drops every picture and makes the next ones with `renderer`.
    void SetRenderer(SDL_Renderer* renderer) {
        Clear();
        _renderer = renderer;
    }
    std::size_t Count() const { return _pictures.size(); }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* PictureOf(std::uint32_t rgb, int width, int height);

    SDL_Renderer* _renderer;
    std::map<std::uint32_t, Picture> _pictures;
    std::uint64_t _frame = 0;
};

} // namespace Engine
