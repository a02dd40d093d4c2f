#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Image;
class Text;
class Transform;
class World;

// Draws the interface tree of a world with an SDL renderer (GPU or software): canvases
// back to front, each object's graphics in hierarchy order, masks as clip rectangles.
// Pictures, fonts and rendered strings are cached per renderer. A missing picture or
// font draws a magenta checker and is logged once.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    Color Background = Color::Hex(0x1F2A24);

    // Lays out and draws the whole frame into the renderer's target (not presented).
    void DrawWorld(const World& world);

    void DrawImage(Image& image, float alpha);
    void DrawText(Text& text, float alpha);

    // True when the text, at the size it is drawn (shrunk as far as it may), fits its
    // rectangle with no word wider than a line: nothing is cut off or broken mid-word.
    bool TextFits(const Text& text);

    SDL_Renderer* Sdl() const { return _renderer; }
    std::size_t CachedTextCount() const { return _texts.size(); }

private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using FontKey = std::tuple<std::string, int, int>;
    using TextKey = std::tuple<std::string, int, int, int, int, std::string>;

    const TextureEntry& Picture(const std::string& sprite);
    TTF_Font* Font(const std::string& path, int pixelSize, int outline);
    const TextEntry* RenderString(const std::string& fontPath, int pixelSize, int outline, int wrapPixels, int align,
                                  const std::string& text);
    int FitFontSize(const Text& text, const std::string& fontPath, int pixelSize, int wrapPixels, Vector2 boxPixels);
    // The text at that size fits the box, every word within a line when it wraps.
    bool FitsAt(const std::string& text, TTF_Font* font, int wrapPixels, Vector2 boxPixels);
    void DrawQuad(SDL_Texture* texture, const Rect* source, const Rect& local, const Transform& transform, Color color);
    void DrawRadial(SDL_Texture* texture, const Rect& source, int textureW, int textureH, const Rect& local,
                    const Transform& transform, Color color, float amount, int origin, bool clockwise);
    void DrawSliced(SDL_Texture* texture, const Rect& source, const Rect& local, const Image::Border& border, float borderScale,
                    const Transform& transform, Color color);
    void SetClip(const Rect& canvasClip);
    void Placeholder(const Rect& local, const Transform& transform, float alpha);
    void EvictStaleTexts();

    SDL_Renderer* _renderer;
    TextureEntry _white;
    TextureEntry _checker;
    std::map<std::string, TextureEntry> _pictures;
    std::map<FontKey, TTF_Font*> _fonts;
    std::map<TextKey, TextEntry> _texts;
    std::map<std::tuple<std::string, int, int, int, int>, int> _fittedSizes;
    std::uint64_t _frame = 0;
    Rect _viewport;
};

} // namespace Engine
