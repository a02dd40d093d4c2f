#pragma once

#include "engine/render/DirtyRegion.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TranslucentFills.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Image;
class Text;
class Transform;
class World;

// Draws the interface tree of a world with an SDL renderer (GPU or software): canvases
// back to front, each object's graphics in hierarchy order, masks as clip rectangles.
// A frame is first recorded as a list of drawing calls and compared with the last one;
// only the rectangles where the calls differ are drawn again, into a picture of the
// frame that persists between frames (the target itself when it is a surface of ours,
// otherwise a texture copied to the window). A frame that changes nothing draws nothing.
// Pictures, fonts, rendered strings and baked sprites are cached per renderer. A missing
// picture or font draws a magenta checker and is logged once.
class Renderer {
public:
    struct FrameStats {
        int dirtyRects = 0;
        long long dirtyPixels = 0;
        std::size_t commands = 0;
        // Translucent fills drawn as opaque ones (see FillFolding).
        int foldedFills = 0;
        // Pixels of calls not drawn because later calls hide them (see Occlusion).
        long long hiddenPixels = 0;
    };

    // `targetKeepsPixels`: the renderer draws into a surface that nobody else touches
    // between frames, so the frame can be kept there.
    // `targetSurface`: the surface a software renderer draws into, when it is ours; what can
    // be drawn straight into its pixels (fills, unscaled pictures) is, with SDL's arithmetic.
    explicit Renderer(SDL_Renderer* renderer, bool targetKeepsPixels = false, SDL_Surface* targetSurface = nullptr);
    // The format of every texture and kept frame (SDL's software paths are fastest in it).
    static constexpr std::uint32_t PixelFormat = 0x16362004u; // SDL_PIXELFORMAT_ARGB8888
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    Color Background = Color::Hex(0x1F2A24);

    // Lays out the world and draws what changed since the last frame; false when nothing
    // did (and nothing was drawn).
    bool DrawWorld(const World& world);
    // The next frame is drawn whole.
    void Invalidate() { _invalid = true; }
    // For a window: copies the kept frame to the renderer's output, ready to present. A window
    // drawn by SDL's software renderer keeps its frame in a surface of ours (drawn by a
    // software renderer of its own, so that fills and pictures go straight into its pixels)
    // and only what changed is copied into the window's picture.
    void CopyFrameToOutput();
    const FrameStats& LastFrame() const { return _stats; }
    std::size_t CachedSpriteCount() const { return _sprites.Count(); }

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
        std::uint64_t id = 0;
        bool opaque = false;
        // Scaled with linear filtering.
        bool filtered = false;
        // The largest rectangle of opaque pixels.
        PixelRect interior;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        std::uint64_t id = 0;
    };
    using FontKey = std::tuple<std::string, int, int>;
    using TextKey = std::tuple<std::string, int, int, int, int, std::string>;

    static TextureEntry TextureOf(const TextEntry& text) {
        return {text.texture, text.width, text.height, text.id, false, false, {}};
    }
    const TextureEntry& Picture(const std::string& sprite);
    TTF_Font* Font(const std::string& path, int pixelSize, int outline);
    const TextEntry* RenderString(const std::string& fontPath, int pixelSize, int outline, int wrapPixels, int align,
                                  const std::string& text);
    int FitFontSize(const Text& text, const std::string& fontPath, int pixelSize, int wrapPixels, Vector2 boxPixels);
    // The text at that size fits the box, every word within a line when it wraps.
    bool FitsAt(const std::string& text, TTF_Font* font, int wrapPixels, Vector2 boxPixels);
    void DrawQuad(const TextureEntry& texture, const Rect* source, const Rect& local, const Transform& transform, Color color);
    void DrawRadial(const TextureEntry& texture, const Rect& source, const Rect& local, const Transform& transform, Color color,
                    float amount, int origin, bool clockwise);
    void DrawSliced(const TextureEntry& texture, const Rect& source, const Rect& local, const Image::Border& border,
                    float borderScale, const Transform& transform, Color color);
    // One piece already cut to whole window pixels (a 9-slice piece).
    void DrawPiece(const TextureEntry& texture, const SDL_Rect& source, const SDL_Rect& target, Color color);
    void SetClip(const Rect& canvasClip);
    void Record(DrawCommand command);
    void RecordFrame(const World& world, int width, int height);
    void FindHidden();
    void DrawRegion(const PixelRect& region);
    void DrawInBands(const PixelRect& region);
    // Drawn the same pixel for pixel however its clip cuts it (not scaled or turned by SDL).
    static bool CutSafe(const DrawCommand& command);
    void Execute(const DrawCommand& command, const PixelRect& clip);
    // Draws the call straight into the target surface's pixels; false when SDL must.
    bool ExecuteDirect(const DrawCommand& command, const PixelRect& clip);
    // An unscaled picture from a readable texture at `place` (its corner from the texture's
    // `sourceX`, `sourceY`), copied or blended; false when the texture cannot be read.
    bool DrawPixels(SDL_Texture* texture, const PixelRect& place, int sourceX, int sourceY, bool opaque, const PixelRect& clip,
                    bool wholeTexture = false);
    // The target's pixels, once what SDL has queued is drawn.
    PixelBlend::Target Target();
    bool PrepareFrameTexture(int width, int height);
    void MakeBasicTextures();
    // Destroys every texture made with the drawing renderer (caches fill again).
    void DropTextures();
    // A frame of our own of at least that size with its software renderer; false when none can be made.
    bool BuildOwnFrame(int width, int height);
    void ShowOwnFrame();
    void Placeholder(const Rect& local, const Transform& transform, float alpha);
    void EvictStaleTexts();

    SDL_Renderer* _renderer;
    bool _targetKeepsPixels;
    SDL_Surface* _target = nullptr;
    // The window's renderer when the frame is kept in a surface of ours (`_ownSurface`,
    // drawn by `_renderer`), copied to the window through `_shown`.
    SDL_Renderer* _output = nullptr;
    SDL_Surface* _ownSurface = nullptr;
    SDL_Texture* _shown = nullptr;
    PixelRect _unshown;
    // Something was handed to SDL since its queue was last drawn.
    bool _sdlQueued = false;
    SDL_Texture* _frameTexture = nullptr;
    bool _frameTextureWorks = true;
    int _frameWidth = 0;
    int _frameHeight = 0;
    bool _invalid = true;
    std::uint64_t _nextTextureId = 1;
    std::vector<DrawCommand> _commands;
    std::vector<DrawCommand> _previous;
    const void* _owner = nullptr;
    int _part = 0;
    PixelRect _clip;
    DirtyRegion _dirty;
    std::vector<PixelRect> _uncut;
    Occlusion _occlusion;
    std::vector<PixelRect> _parts;
    SpriteCache _sprites;
    TranslucentFills _fills;
    FrameStats _stats;
    TextureEntry _white;
    TextureEntry _checker;
    std::map<std::string, TextureEntry> _pictures;
    std::map<FontKey, TTF_Font*> _fonts;
    // Font names to files: looked up on disk once per renderer, not once per text a frame.
    std::map<std::string, std::optional<std::string>> _fontPaths;
    std::map<TextKey, TextEntry> _texts;
    std::map<std::tuple<std::string, int, int, int, int>, int> _fittedSizes;
    std::uint64_t _frame = 0;
    Rect _viewport;
};

} // namespace Engine
