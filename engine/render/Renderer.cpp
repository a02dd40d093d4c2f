/*
 * Turns the world's UI into a list of draw commands each frame and repaints just the regions where
 * the list differs from the last one. DrawWorld runs the whole path: RecordFrame hands this
 * renderer to each graphic, the Draw functions end in Record, and the changed regions then go
 * through DrawInBands, DrawRegion and Execute. Execute writes pixels itself where _target is set
 * and the command is simple enough, and leaves the rest to SDL. When the frame is kept in a
 * surface or texture of the renderer's own, CopyFrameToOutput has to follow to bring it to the
 * window.
 */
#include "engine/render/Renderer.h"

#include "engine/log/Log.h"
#include "engine/render/FillFolding.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameDiff.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/SpriteInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace Engine {

// The code below reads alpha from the top byte and steps four bytes per pixel; another format
// would have to change that code too, so the build stops here.
static_assert(Renderer::PixelFormat == SDL_PIXELFORMAT_ARGB8888);

namespace {
// Clamped before the cast so that out-of-range colours do not wrap, and rounded to the nearest
// step: 0.5 gives 127.5, so 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Every picture in the renderer's own format: SDL's software blits and fills have fast
// paths for ARGB8888 only. `readable`: a streaming texture, whose pixels the renderer reads
// to draw it itself.
SDL_Texture* SurfaceTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool readable) {
    SDL_Surface* converted = nullptr;
    if (surface->format->format != Renderer::PixelFormat) converted = SDL_ConvertSurfaceFormat(surface, Renderer::PixelFormat, 0);
    SDL_Surface* argb = converted ? converted : surface;
    SDL_Texture* texture = nullptr;
    // If the streaming texture cannot be made or filled, the plain one below takes its place.
    // TexturePixels refuses that one, so such a picture is drawn by SDL instead.
    if (readable && argb) {
        texture = SDL_CreateTexture(renderer, Renderer::PixelFormat, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
        if (texture && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (!texture && argb) texture = SDL_CreateTextureFromSurface(renderer, argb);
    // Just the converted copy is freed; the surface passed in stays the caller's.
    if (converted) SDL_FreeSurface(converted);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// A destination the way SDL's renderers cut it to whole pixels.
PixelRect Whole(const SDL_FRect& r) {
    // Position and size lose their fractions separately: x 10.6 with width 5.6 covers pixels 10 to
    // 14, although the exact edge lies at 16.2.
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// The pixels of a streaming ARGB8888 texture, locked while this lives.
class TexturePixels {
public:
    // Each early return leaves _texture null, so Readable() says false and the destructor unlocks
    // nothing. At() may be used only after Readable() has said true.
    explicit TexturePixels(SDL_Texture* texture) {
        Uint32 format = 0;
        int access = 0;
        if (!texture || SDL_QueryTexture(texture, &format, &access, &_width, &_height) != 0) return;
        if (access != SDL_TEXTUREACCESS_STREAMING || format != Renderer::PixelFormat) return;
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
        _texture = texture;
        _pixels = static_cast<const std::uint32_t*>(pixels);
        // SDL gives the pitch in bytes; the blends count in pixels of four bytes.
        _stride = pitch / 4;
    }
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;
    ~TexturePixels() {
        if (_texture) SDL_UnlockTexture(_texture);
    }
    bool Readable() const { return _texture != nullptr; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelBlend::Source At(int x, int y) const { return {_pixels + static_cast<std::ptrdiff_t>(y) * _stride + x, _stride}; }

private:
    SDL_Texture* _texture = nullptr;
    const std::uint32_t* _pixels = nullptr;
    int _stride = 0;
    int _width = 0;
    int _height = 0;
};

// True when no pixel lets anything through: such a picture is copied, not blended.
bool Opaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // A picture that cannot be converted or locked counts as not opaque: blending it costs more
    // but still respects any transparency it has.
    if (!argb) return false;
    bool opaque = true;
    if (SDL_LockSurface(argb) == 0) {
        for (int y = 0; y < argb->h && opaque; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                if ((row[x] >> 24) != 0xFF) {
                    opaque = false;
                    break;
                }
        }
        SDL_UnlockSurface(argb);
    } else {
        opaque = false;
    }
    if (argb != surface) SDL_FreeSurface(argb);
    return opaque;
}

// `pixels` holds w * h values with red in the top byte and alpha in the lowest, so 0xFF00FFFF is
// opaque magenta. Rows are stepped by the surface's own pitch, which may be wider than w. Returns
// null when the surface or the texture cannot be made.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h, const std::vector<Uint32>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 rgba = pixels[y * w + x];
            static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] =
                SDL_MapRGBA(surface->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
        }
    SDL_Texture* texture = SurfaceTexture(renderer, surface, false);
    SDL_FreeSurface(surface);
    return texture;
}

// Relies on the anchors being numbered in rows of three, left, centre, right: value 4 leaves
// remainder 1, the centre.
int WrapAlign(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
    case 0: return TTF_WRAPPED_ALIGN_LEFT;
    case 1: return TTF_WRAPPED_ALIGN_CENTER;
    default: return TTF_WRAPPED_ALIGN_RIGHT;
    }
}

// Where a ray from the centre of a box of half-size `half` in direction `d` leaves it.
Vector2 BoxExit(Vector2 half, Vector2 d) {
    // The nearer of the two walls is hit first. With half-size (50, 20) and direction (0.6, 0.8)
    // the side is 83.3 away and the floor 25, so the ray leaves at (15, 20). An axis the ray
    // hardly moves along gets a huge distance instead of a division by zero.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return d * std::min(tx, ty);
}
} // namespace

Renderer::Renderer(SDL_Renderer* renderer, bool targetKeepsPixels, SDL_Surface* targetSurface)
    : _renderer(renderer), _targetKeepsPixels(targetKeepsPixels), _sprites(renderer), _fills(renderer) {
    if (!renderer) throw std::invalid_argument("renderer");
    // Direct drawing writes the surface's memory without locking it and in one fixed format, so a
    // surface that needs locking or has another format is left to SDL.
    if (targetKeepsPixels && targetSurface && targetSurface->format->format == PixelFormat && !SDL_MUSTLOCK(targetSurface)) {
        _target = targetSurface;
        _sprites.SetReadable(true);
    }
    // Not fatal: without the text system Font returns null, and DrawText puts placeholders where
    // the texts would be.
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Warning(std::string("text system unavailable: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    SDL_RendererInfo info{};
    // For a window drawn by SDL's software renderer, the frame is built in a surface of our own
    // and _output remembers the window's renderer. BuildOwnFrame makes the basic textures itself,
    // hence the early return; when it fails, the window's renderer is drawn to directly.
    if (!targetKeepsPixels && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) && info.name &&
        std::string(info.name) == "software") {
        _output = renderer;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        if (BuildOwnFrame(width, height)) return;
    }
    MakeBasicTextures();
}

// Belongs to the current _renderer and has to run again whenever that is replaced. Ids come from a
// running counter, so a texture made anew gets a new number even if it lands at an old address.
void Renderer::MakeBasicTextures() {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _white.texture = MakeTexture(_renderer, 1, 1, {0xFFFFFFFF});
    _white.width = _white.height = 1;
    _white.id = _nextTextureId++;
    // Squares of 4 pixels: at x 5, y 2 the sum 1 + 0 is odd, which gives magenta; even sums give
    // dark purple.
    std::vector<Uint32> checker(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) checker[y * 16 + x] = ((x / 4 + y / 4) % 2) ? 0xFF00FFFF : 0x200020FF;
    _checker.texture = MakeTexture(_renderer, 16, 16, checker);
    _checker.width = _checker.height = 16;
    _checker.id = _nextTextureId++;
}

// Must run while the renderer that made these textures still exists. _frameTexture and _shown are
// not touched here; their owners deal with them.
void Renderer::DropTextures() {
    _sprites.Clear();
    _fills.Clear();
    for (auto& [key, entry] : _texts) SDL_DestroyTexture(entry.texture);
    _texts.clear();
    // Pictures that could not be loaded share the checker's texture; it is skipped here because it
    // is destroyed once below.
    for (auto& [key, entry] : _pictures)
        if (entry.texture != _checker.texture) SDL_DestroyTexture(entry.texture);
    _pictures.clear();
    if (_white.texture) SDL_DestroyTexture(_white.texture);
    if (_checker.texture) SDL_DestroyTexture(_checker.texture);
    _white = {};
    _checker = {};
}

bool Renderer::BuildOwnFrame(int width, int height) {
    // Sizes go up in steps, so that a window dragged larger rebuilds now and then, not
    // every frame: every picture is made again for the new drawing renderer.
    int w = (std::max(width, 1) + 127) / 128 * 128, h = (std::max(height, 1) + 127) / 128 * 128;
    // A width of 1000 becomes 1024, and 0 becomes 128. The new surface and renderer are made
    // before the old pair is let go, so a failure leaves the old frame working.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, PixelFormat);
    SDL_Renderer* drawing = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!drawing) {
        if (surface) SDL_FreeSurface(surface);
        Log::Warning(std::string("no frame of our own, drawing through the window's renderer: ") + SDL_GetError());
        if (_ownSurface) return true; // the old frame stays, at its size
        // Without _output, DrawWorld measures and draws through the window's renderer as if no
        // frame of our own had been tried.
        _output = nullptr;
        return false;
    }
    // Textures go before the renderer that made them, and the renderer before the surface it draws
    // into. On the first call there is no own surface yet and _renderer is still the window's,
    // which belongs to the caller and is not destroyed.
    if (_ownSurface) {
        DropTextures();
        if (_shown) SDL_DestroyTexture(_shown);
        _shown = nullptr;
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_ownSurface);
    }
    _ownSurface = surface;
    _renderer = drawing;
    _target = surface;
    _targetKeepsPixels = true;
    _sprites.SetRenderer(drawing);
    _sprites.SetReadable(true);
    _fills.SetRenderer(drawing);
    // The new surface holds nothing of the last frame, so the next drawing has to be whole. This
    // also keeps the last frame's commands, whose textures are gone, from being compared.
    _invalid = true;
    MakeBasicTextures();
    return true;
}

// The renderer passed to the constructor is not destroyed, and it has to outlive this object
// because textures made by it are destroyed here. Only the drawing renderer built over _ownSurface
// is ours to end, after the textures.
Renderer::~Renderer() {
    DropTextures();
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_frameTexture) SDL_DestroyTexture(_frameTexture);
    if (_shown) SDL_DestroyTexture(_shown);
    if (_ownSurface) {
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_ownSurface);
    }
}

// Records the frame, finds what changed and repaints that. Returns false, with no pixel touched,
// when the commands match the last frame's.
bool Renderer::DrawWorld(const World& world) {
    ++_frame;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_output ? _output : _renderer, &width, &height);
    // The surface only grows; a smaller window uses its top left part. If growing fails, the old
    // surface stays and the frame is cut to its size below.
    if (_ownSurface && (width > _ownSurface->w || height > _ownSurface->h)) BuildOwnFrame(width, height);
    if (_ownSurface) {
        width = std::min(width, _ownSurface->w);
        height = std::min(height, _ownSurface->h);
    }
    if (width != _frameWidth || height != _frameHeight) {
        _frameWidth = width;
        _frameHeight = height;
        _invalid = true;
    }
    // The last frame's list is kept for the comparison, and the older one gives its storage to the
    // new frame.
    std::swap(_previous, _commands);
    _commands.clear();
    RecordFrame(world, width, height);
    // Comes after the recording, when each text used in this frame already carries its number, so
    // no texture a new command points to is destroyed.
    EvictStaleTexts();

    _dirty.SetBounds({0, 0, width, height});
    _dirty.Clear();
    // Without a kept frame (no target textures) every frame is drawn whole, straight out.
    bool keep = _targetKeepsPixels || _frameTextureWorks;
    // After a change of size, or with nowhere to keep the frame, the old pixels cannot be relied
    // on and the comparison is skipped.
    if (_invalid || !keep)
        _dirty.AddAll();
    else
        FrameDiff::Compare(_previous, _commands, _dirty);
    if (_dirty.Empty()) {
        _stats = {0, 0, _commands.size()};
        return false;
    }
    // A frame texture that was just created holds no earlier picture, so a partial repaint would
    // leave the rest undefined.
    if (!_targetKeepsPixels && _frameTextureWorks && !PrepareFrameTexture(width, height)) _dirty.AddAll();
    // Worked out again because PrepareFrameTexture may just have given up on the frame texture.
    keep = _targetKeepsPixels || _frameTextureWorks;
    _stats = {static_cast<int>(_dirty.Rects().size()), _dirty.Area(), _commands.size()};
    _invalid = false;

    // FindHidden reads skip, baked and solids, which the recording does not set, so it has to come
    // after both passes over the commands.
    _sprites.Apply(_commands);
    FillFolding::Apply(_commands);
    FindHidden();
    for (const DrawCommand& c : _commands) _stats.foldedFills += c.solids.empty() ? 0 : 1;
    bool intoTexture = !_targetKeepsPixels && keep;
    if (intoTexture) SDL_SetRenderTarget(_renderer, _frameTexture);
    // _unshown keeps growing over several drawings until ShowOwnFrame has copied it; being one
    // box, it may also take in unchanged pixels between two regions.
    for (const PixelRect& region : _dirty.Rects()) {
        DrawInBands(region);
        _unshown = PixelRect::Union(_unshown, region);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (intoTexture) SDL_SetRenderTarget(_renderer, nullptr);
    _fills.EndFrame();
    return true;
}

// True only when the existing texture can be drawn over in part. False means either a new, still
// empty texture or none at all; _frameTextureWorks tells the two apart, and once cleared it stops
// further tries.
bool Renderer::PrepareFrameTexture(int width, int height) {
    int w = 0, h = 0;
    if (_frameTexture && SDL_QueryTexture(_frameTexture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) return true;
    if (_frameTexture) SDL_DestroyTexture(_frameTexture);
    _frameTexture = SDL_CreateTexture(_renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, std::max(width, 1), std::max(height, 1));
    if (!_frameTexture) {
        Log::Warning(std::string("no picture to keep the frame in, every frame is drawn whole: ") + SDL_GetError());
        _frameTextureWorks = false;
        return false;
    }
    // The frame replaces what is in the window instead of being blended with it.
    SDL_SetTextureBlendMode(_frameTexture, SDL_BLENDMODE_NONE);
    return false;
}

// Three cases: a surface of our own goes through ShowOwnFrame; a target that keeps its own pixels,
// or a frame drawn straight out, needs nothing; otherwise the frame texture is copied to the
// window.
void Renderer::CopyFrameToOutput() {
    if (_ownSurface) {
        ShowOwnFrame();
        return;
    }
    if (_targetKeepsPixels || !_frameTexture) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _frameTexture, nullptr, nullptr);
}

void Renderer::ShowOwnFrame() {
    // Draws SDL has queued must be in the surface before its memory is read below.
    SDL_RenderFlush(_renderer);
    int w = 0, h = 0;
    // The window's picture has the size of the frame, not of the surface, which is rounded up. A
    // new one starts empty, so the whole frame counts as not yet shown.
    if (!_shown || SDL_QueryTexture(_shown, nullptr, nullptr, &w, &h) != 0 || w != _frameWidth || h != _frameHeight) {
        if (_shown) SDL_DestroyTexture(_shown);
        _shown = SDL_CreateTexture(_output, PixelFormat, SDL_TEXTUREACCESS_STREAMING, std::max(_frameWidth, 1),
                                   std::max(_frameHeight, 1));
        if (!_shown) return;
        SDL_SetTextureBlendMode(_shown, SDL_BLENDMODE_NONE);
        _unshown = {0, 0, _frameWidth, _frameHeight};
    }
    // Only what was drawn since it was last shown is copied into the window's picture.
    PixelRect changed = PixelRect::Intersect(_unshown, {0, 0, _frameWidth, _frameHeight});
    if (!changed.Empty()) {
        SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
        // Points at the first changed pixel: the rows above it in bytes, plus four bytes for each
        // pixel to its left. The pitch stays that of the whole surface, so each further row is
        // found as well.
        const Uint8* pixels = static_cast<const Uint8*>(_ownSurface->pixels) + changed.y * _ownSurface->pitch + changed.x * 4;
        SDL_UpdateTexture(_shown, &rect, pixels, _ownSurface->pitch);
    }
    _unshown = {};
    SDL_SetRenderTarget(_output, nullptr);
    SDL_RenderSetClipRect(_output, nullptr);
    // Runs on each call, even if nothing changed since the last one.
    SDL_RenderCopy(_output, _shown, nullptr, nullptr);
}

void Renderer::RecordFrame(const World& world, int width, int height) {
    Screen::SetWindowSize(width, height);
    Raycaster::LayoutAll(world);
    _viewport = Screen::Viewport();

    // The letterbox bars, then the canvas area.
    _owner = this;
    // Owner and part together name a command: the graphic that drew it and its number within that
    // graphic. Here the renderer itself is the owner, of parts 0 and 1.
    _part = 0;
    _clip = {0, 0, width, height};
    DrawCommand bars;
    bars.target = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    bars.color = {0, 0, 0, 255};
    // The black rectangle covers the whole window; what the background drawn next leaves free of
    // it shows as the bars.
    Record(bars);
    DrawCommand area;
    area.target = {_viewport.x, _viewport.y, _viewport.width, _viewport.height};
    area.color = {Channel(Background.r), Channel(Background.g), Channel(Background.b), 255};
    Record(area);

    for (Canvas* canvas : Canvas::SortedRoots(world)) {
        UITree::Walk(*canvas, [&](GameObject& object, const Rect& clip, float alpha) {
            // 0.002 of full opacity is about half a step of the 255 that a channel has.
            if (alpha <= 0.002f) return;
            bool clipped = false;
            for (auto& component : object.Components()) {
                auto* graphic = GameObject::ComponentCast<Graphic>(component.get());
                if (!graphic || !graphic->Enabled()) continue;
                // The clip is worked out once for an object, and only if it has an enabled
                // graphic; its other graphics share it.
                if (!clipped) {
                    SetClip(clip);
                    clipped = true;
                }
                _owner = graphic;
                _part = 0;
                graphic->Draw(*this, alpha);
            }
        });
    }
    _owner = nullptr;
}

// The single way into _commands. Stamps the command with the current owner, part and clip, works
// out the pixels it may touch, and drops it if none of them lie in the clip, so recorded bounds
// are not empty.
void Renderer::Record(DrawCommand command) {
    command.owner = _owner;
    // Taken before any early return, so a dropped piece still uses up its number and the pieces
    // after it keep theirs from frame to frame.
    command.part = _part++;
    command.clip = _clip;
    auto whole = [](float v) { return static_cast<int>(v); };
    PixelRect bounds;
    if (command.kind == DrawCommand::Kind::Geometry) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const SDL_Vertex& v : command.vertices) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        // Without vertices the box is still inside out, with its minimum at 1e9.
        if (command.vertices.empty()) return;
        // Leaves at least a pixel of room on each side: x from 10.2 to 20.7 gives a start of 9 and
        // a width of 11 + 3 = 14, so the box ends at 23.
        bounds = {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                  static_cast<int>(std::ceil(x1 - x0)) + 3, static_cast<int>(std::ceil(y1 - y0)) + 3};
    } else if (command.kind == DrawCommand::Kind::CopyEx) {
        // The rotated rectangle's box, with a pixel to spare for rounding.
        const SDL_FRect& t = command.target;
        float cx = t.x + t.w / 2, cy = t.y + t.h / 2;
        float radians = static_cast<float>(command.angle * std::numbers::pi / 180.0);
        float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
        // Half the width and height of the upright box round the turned one: 100 by 20 turned by
        // 90 degrees gives hw 10 and hh 50.
        float hw = (t.w * c + t.h * s) / 2, hh = (t.w * s + t.h * c) / 2;
        bounds = {static_cast<int>(std::floor(cx - hw)) - 1, static_cast<int>(std::floor(cy - hh)) - 1,
                  static_cast<int>(std::ceil(2 * hw)) + 3, static_cast<int>(std::ceil(2 * hh)) + 3};
    } else {
        const SDL_FRect& t = command.target;
        bounds = {whole(t.x), whole(t.y), whole(t.w), whole(t.h)};
        // What SDL would not draw at all is not recorded.
        if (bounds.Empty()) return;
        // A pixel to spare to the right and below, since start and size lost their fractions
        // separately.
        bounds.w += 1;
        bounds.h += 1;
    }
    // The bounds may be larger than what is painted, never the reverse, or a change at the edge
    // would leave old pixels behind. That is why FindHidden does not use them as covers.
    command.bounds = PixelRect::Intersect(bounds, _clip);
    if (command.bounds.Empty()) return;
    _commands.push_back(std::move(command));
}

// Marks commands that a single later cover hides completely; two covers that hide a command only
// between them are not recognised. DrawRegion and DrawInBands then pass over the marked ones.
void Renderer::FindHidden() {
    // Big opaque fills and pictures hide whatever lies wholly under them.
    struct Cover {
        std::size_t index;
        PixelRect rect;
    };
    std::vector<Cover> covers;
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        DrawCommand& c = _commands[i];
        c.hidden = false;
        if (c.skip) continue;
        // A folded fill is opaque pieces that tile its rectangle.
        bool folded = c.kind == DrawCommand::Kind::Fill && !c.solids.empty();
        // A folded fill may carry a translucent colour of its own and still cover, because its
        // solids are drawn instead of that colour.
        if (c.color.a != 255 && !folded) continue;
        bool solid =
            c.kind == DrawCommand::Kind::Fill || (c.kind == DrawCommand::Kind::Copy && (c.baked ? c.bakedOpaque : c.opaque));
        if (!solid) continue;
        // The rectangle cut to whole pixels as it is drawn, not the wider bounds: a cover must not
        // claim a pixel it leaves unpainted.
        PixelRect drawn = c.baked ? c.bakedRect
                                  : PixelRect{static_cast<int>(c.target.x), static_cast<int>(c.target.y),
                                              static_cast<int>(c.target.w), static_cast<int>(c.target.h)};
        PixelRect rect = PixelRect::Intersect(drawn, c.clip);
        // 16384 pixels is 128 by 128, or 256 by 64. Smaller ones are passed over, which keeps the
        // list searched for each command short.
        if (rect.Area() >= 16384) covers.push_back({i, rect});
    }
    for (std::size_t i = 0; i < _commands.size() && !covers.empty(); ++i) {
        DrawCommand& c = _commands[i];
        // Has to be the same reach that DrawRegion tests, as a baked copy is drawn at bakedRect
        // and not at its recorded bounds.
        PixelRect reach = c.baked && c.kind == DrawCommand::Kind::Copy ? PixelRect::Intersect(c.bakedRect, c.clip) : c.bounds;
        // Only later commands lie on top. A cover that is itself hidden still counts, because
        // whatever hides it also hides what lies under it.
        for (const Cover& cover : covers)
            if (cover.index > i && PixelRect::Intersect(reach, cover.rect) == reach) {
                c.hidden = true;
                break;
            }
    }
}

void Renderer::DrawInBands(const PixelRect& region) {
    // Drawn straight into our pixels, a tall region goes band by band: every layer of a band
    // is blended while the band is still in the processor's cache, instead of each layer
    // going over the whole region from memory. A band never cuts a call that SDL scales or
    // turns (cut, SDL would place its samples differently); everything else is drawn pixel
    // by pixel the same however it is cut.
    constexpr int kBandRows = 48;
    // A region less than two bands tall gains nothing from being split, and without _target SDL
    // does the drawing.
    if (!_target || region.h < 2 * kBandRows) {
        DrawRegion(region);
        return;
    }
    // The calls in this region that must not be cut, which the band edges below have to avoid.
    _uncut.clear();
    for (const DrawCommand& c : _commands)
        if (!c.skip && !c.hidden && !CutSafe(c) && PixelRect::Overlap(c.bounds, region)) _uncut.push_back(c.bounds);
    for (int y = region.y; y < region.YMax();) {
        int next = std::min(y + kBandRows, region.YMax());
        // Moves the band's end past each call it would cut, and starts over after a move, since
        // the new end may cut another. From 0 with the end at 48, a call over rows 40 to 60 moves
        // it to 60 and one over 55 to 90 then moves it to 90, so the first band is 90 rows. The
        // region's end stops the search.
        for (bool moved = true; moved && next < region.YMax();) {
            moved = false;
            for (const PixelRect& r : _uncut)
                if (r.y < next && next < r.YMax()) {
                    next = std::min(r.YMax(), region.YMax());
                    moved = true;
                }
        }
        DrawRegion({region.x, y, region.w, next - y});
        y = next;
    }
}

// True when drawing the call in several clipped parts gives the same pixels as drawing it once:
// fills, unscaled copies and baked pictures that are merely copied. A kind that is not handled
// counts as not cuttable.
bool Renderer::CutSafe(const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Fill: return true;
    case DrawCommand::Kind::Copy: {
        if (c.baked) return true;
        PixelRect to = Whole(c.target);
        if (!c.hasSource) {
            // If the query fails the size stays 0 by 0, which does not match a recorded target, so
            // the call is left whole.
            int w = 0, h = 0;
            SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
            return w == to.w && h == to.h;
        }
        return c.source.w == to.w && c.source.h == to.h;
    }
    // A picture that is baked but not yet turned is still turned by SDL while drawing, so it must
    // stay in one piece.
    case DrawCommand::Kind::CopyEx: return c.baked && c.bakedTurned;
    case DrawCommand::Kind::Geometry: return c.baked != nullptr;
    }
    return false;
}

// Goes through the list in recorded order, which is the order of painting, later over earlier.
// Each command is clipped to the region, so pixels outside it keep what the last frame left there.
void Renderer::DrawRegion(const PixelRect& region) {
    for (const DrawCommand& command : _commands) {
        if (command.skip || command.hidden) continue;
        PixelRect reach = command.baked && command.kind == DrawCommand::Kind::Copy
                              ? PixelRect::Intersect(command.bakedRect, command.clip)
                              : command.bounds;
        if (!PixelRect::Overlap(reach, region)) continue;
        PixelRect clip = PixelRect::Intersect(command.clip, region);
        if (clip.Empty()) continue;
        Execute(command, clip);
    }
}

void Renderer::Execute(const DrawCommand& c, const PixelRect& clip) {
    // The direct path comes first; when it returns false it has painted nothing, and SDL draws the
    // whole command below. The clip is cut to the surface because direct writes check no bounds.
    if (_target && ExecuteDirect(c, PixelRect::Intersect(clip, {0, 0, _target->w, _target->h}))) return;
    // Tells Target() to flush SDL before the next direct write, so that the two ways of drawing
    // land in recorded order.
    _sdlQueued = true;
    SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(_renderer, &rect);
    switch (c.kind) {
    case DrawCommand::Kind::Fill:
        // The solids stand in for the fill and are opaque, so they are stored without blending,
        // each cut to the clip.
        if (!c.solids.empty()) {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            for (const DrawCommand::Solid& solid : c.solids) {
                PixelRect cut = PixelRect::Intersect(solid.rect, clip);
                if (cut.Empty()) continue;
                SDL_Rect pixels{cut.x, cut.y, cut.w, cut.h};
                SDL_SetRenderDrawColor(_renderer, solid.color.r, solid.color.g, solid.color.b, 255);
                SDL_RenderFillRect(_renderer, &pixels);
            }
            break;
        }
        if (c.color.a != 255) {
            // Cut to whole pixels as SDL cuts a fill.
            SDL_Rect pixels{static_cast<int>(c.target.x), static_cast<int>(c.target.y), static_cast<int>(c.target.w),
                            static_cast<int>(c.target.h)};
            // When _fills declines, the ordinary SDL fill below draws the colour instead.
            if (_fills.Draw(pixels, c.color)) break;
        }
        // Opaque fills are plain stores, the cheapest thing to draw.
        SDL_SetRenderDrawBlendMode(_renderer, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(_renderer, &c.target);
        break;
    case DrawCommand::Kind::Copy:
        if (c.baked) {
            // Blend mode and opacity are stored in the texture and stay from the last command that
            // used it, so they are set for each draw.
            SDL_SetTextureBlendMode(c.baked, c.bakedOpaque && c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // With bakedAlpha the opacity is already in the pixels; applying it again would make
            // the picture fainter.
            SDL_SetTextureAlphaMod(c.baked, c.bakedAlpha ? 255 : c.color.a);
            SDL_Rect to{c.bakedRect.x, c.bakedRect.y, c.bakedRect.w, c.bakedRect.h};
            SDL_RenderCopy(_renderer, c.baked, nullptr, &to);
            break;
        }
        SDL_SetTextureBlendMode(c.texture, c.opaque && c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_RenderCopyF(_renderer, c.texture, c.hasSource ? &c.source : nullptr, &c.target);
        // Put back because the turned and geometry cases below draw c.texture without setting a
        // blend mode; after an opaque copy they would lose their transparency.
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        break;
    case DrawCommand::Kind::CopyEx:
        if (c.baked && c.bakedTurned) {
            SDL_SetTextureBlendMode(c.baked, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(c.baked, 255);
            SDL_Rect to{c.bakedRect.x, c.bakedRect.y, c.bakedRect.w, c.bakedRect.h};
            SDL_RenderCopy(_renderer, c.baked, nullptr, &to);
            break;
        }
        if (c.baked) {
            // Already at its size: SDL only turns it.
            SDL_SetTextureBlendMode(c.baked, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(c.baked, c.bakedAlpha ? 255 : c.color.a);
            // The target is the rectangle before turning; SDL turns the picture round its centre,
            // as no other point is given.
            SDL_RenderCopyExF(_renderer, c.baked, nullptr, &c.target, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
            break;
        }
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_RenderCopyExF(_renderer, c.texture, c.hasSource ? &c.source : nullptr, &c.target, c.angle, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
        break;
    case DrawCommand::Kind::Geometry:
        if (c.baked) {
            SDL_SetTextureBlendMode(c.baked, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(c.baked, 255);
            SDL_Rect to{c.bakedRect.x, c.bakedRect.y, c.bakedRect.w, c.bakedRect.h};
            SDL_RenderCopy(_renderer, c.baked, nullptr, &to);
            break;
        }
        // The vertices carry the colour. A tint or opacity left in the texture by an earlier copy
        // would be multiplied into it.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_RenderGeometry(_renderer, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                           static_cast<int>(c.indices.size()));
        break;
    }
}

// Gives the surface's pixels for direct writing. Ask for it just before the write: if SDL draws in
// between, its queue would land later and paint over newer pixels.
PixelBlend::Target Renderer::Target() {
    // What SDL still has queued lands first.
    if (_sdlQueued) SDL_RenderFlush(_renderer);
    _sdlQueued = false;
    return {static_cast<std::uint32_t*>(_target->pixels), _target->pitch / 4, _target->w, _target->h};
}

// True means the command is done, also when nothing of it lay in the clip. False means nothing was
// written and SDL has to draw it, as with tints, scaling and turns that are not baked.
bool Renderer::ExecuteDirect(const DrawCommand& c, const PixelRect& clip) {
    if (clip.Empty()) return true;
    switch (c.kind) {
    case DrawCommand::Kind::Fill: {
        if (!c.solids.empty()) {
            PixelBlend::Target target = Target();
            for (const DrawCommand::Solid& solid : c.solids) {
                PixelRect cut = PixelRect::Intersect(solid.rect, clip);
                if (!cut.Empty())
                    PixelBlend::Fill(target, cut, SDL_MapRGBA(_target->format, solid.color.r, solid.color.g, solid.color.b, 255));
            }
            return true;
        }
        PixelRect cut = PixelRect::Intersect(Whole(c.target), clip);
        if (cut.Empty()) return true;
        if (c.color.a == 255)
            PixelBlend::Fill(Target(), cut, SDL_MapRGBA(_target->format, c.color.r, c.color.g, c.color.b, 255));
        else
            PixelBlend::BlendColor(Target(), cut, c.color);
        return true;
    }
    case DrawCommand::Kind::Copy:
        if (c.baked) {
            // A baked picture drawn at an opacity of its own is SDL's to blend.
            if (!c.bakedAlpha && c.color.a != 255) return false;
            return DrawPixels(c.baked, c.bakedRect, 0, 0, c.bakedOpaque && c.color.a == 255, clip);
        }
        // The direct blends cannot tint a picture or fade it as a whole, so a copy in any colour
        // but full white goes to SDL.
        if (c.color.r != 255 || c.color.g != 255 || c.color.b != 255 || c.color.a != 255) return false;
        {
            PixelRect to = Whole(c.target);
            // A source of another size would need scaling. Without a source rectangle the
            // texture's size is not known yet, so DrawPixels is told to check it.
            if (c.hasSource && (c.source.w != to.w || c.source.h != to.h)) return false;
            return DrawPixels(c.texture, to, c.hasSource ? c.source.x : 0, c.hasSource ? c.source.y : 0, c.opaque, clip,
                              !c.hasSource);
        }
    case DrawCommand::Kind::CopyEx:
        if (c.baked && c.bakedTurned) return DrawPixels(c.baked, c.bakedRect, 0, 0, false, clip);
        return false;
    case DrawCommand::Kind::Geometry:
        if (c.baked) return DrawPixels(c.baked, c.bakedRect, 0, 0, false, clip);
        return false;
    }
    return false;
}

// Copies or blends an unscaled picture with its corner (sourceX, sourceY) at `place`, cut to
// `clip`. False, before any pixel is written, when the texture cannot be locked or the sizes do
// not fit. The lock lasts until the function returns.
bool Renderer::DrawPixels(SDL_Texture* texture, const PixelRect& place, int sourceX, int sourceY, bool opaque,
                          const PixelRect& clip, bool wholeTexture) {
    TexturePixels pixels(texture);
    if (!pixels.Readable()) return false;
    // Unscaled, and only from inside the picture (SDL cuts a source that reaches outside).
    if (wholeTexture && (place.w != pixels.Width() || place.h != pixels.Height())) return false;
    if (sourceX < 0 || sourceY < 0 || sourceX + place.w > pixels.Width() || sourceY + place.h > pixels.Height()) return false;
    PixelRect cut = PixelRect::Intersect(place, clip);
    if (cut.Empty()) return true;
    // What the clip cuts off on the left and top is skipped in the source too: with place.x 100, a
    // clip from 110 and sourceX 5, reading starts at column 15.
    PixelBlend::Source source = pixels.At(sourceX + cut.x - place.x, sourceY + cut.y - place.y);
    if (opaque)
        PixelBlend::Copy(Target(), cut, source);
    else
        PixelBlend::BlendPicture(Target(), cut, source);
    return true;
}

// Turns a clip in canvas units into window pixels, cut to the viewport so that drawings stay off
// the letterbox bars to within rounding. Record then stamps it on each command until the next
// SetClip.
void Renderer::SetClip(const Rect& canvasClip) {
    Vector2 min = Screen::CanvasToWindow(canvasClip.Min());
    Vector2 max = Screen::CanvasToWindow(canvasClip.Max());
    Rect pixels = Rect::Intersect({min.x, min.y, max.x - min.x, max.y - min.y}, _viewport);
    _clip = {static_cast<int>(std::floor(pixels.x)), static_cast<int>(std::floor(pixels.y)),
             static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height))};
}

const Renderer::TextureEntry& Renderer::Picture(const std::string& sprite) {
    auto it = _pictures.find(sprite);
    if (it != _pictures.end()) return it->second;
    // The checker stands in until loading succeeds. It is stored under the name as well, so a
    // missing picture is looked for and reported once, not each time it is drawn.
    TextureEntry entry = _checker;
    if (auto file = SpriteInfo::FindFile(sprite)) {
        if (SDL_Surface* surface = IMG_Load(file->c_str())) {
            if (SDL_Texture* texture = SurfaceTexture(_renderer, surface, _target != nullptr)) {
                // Pictures are drawn scaled nearly always: filtered, so that edges stay smooth
                // in the window and in headless screenshots alike.
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                entry = {texture, surface->w, surface->h, _nextTextureId++, Opaque(surface), true};
            }
            SDL_FreeSurface(surface);
        }
        if (entry.texture == _checker.texture) SpriteInfo::ReportMissing("picture", *file + " (unreadable)");
    } else {
        SpriteInfo::ReportMissing("picture", sprite);
    }
    return _pictures.emplace(sprite, entry).first->second;
}

// Draws a picture, or part of it, over a rectangle given in the transform's local units; without a
// source the whole texture is used. Turn and mirroring are kept apart from the target, which stays
// an upright box round the transformed centre.
void Renderer::DrawQuad(const TextureEntry& texture, const Rect* source, const Rect& local, const Transform& transform,
                        Color color) {
    if (!texture.texture || local.Empty() || color.a <= 0) return;
    Vector2 scale = transform.LossyScale();
    if (scale.x == 0 || scale.y == 0) return;
    Vector2 center = Screen::CanvasToWindow(transform.TransformPoint(local.Center()));
    float w = local.width * std::abs(scale.x) * Screen::Scale();
    float h = local.height * std::abs(scale.y) * Screen::Scale();
    DrawCommand command;
    command.texture = texture.texture;
    command.textureId = texture.id;
    command.opaque = texture.opaque;
    command.filtered = texture.filtered;
    command.target = {center.x - w / 2, center.y - h / 2, w, h};
    if (source) {
        command.hasSource = true;
        command.source = {static_cast<int>(std::lround(source->x)), static_cast<int>(std::lround(source->y)),
                          std::max(1, static_cast<int>(std::lround(source->width))),
                          std::max(1, static_cast<int>(std::lround(source->height)))};
    }
    // Mirroring comes from the sign of the scale; the size above uses its absolute value, so w and
    // h stay positive.
    command.flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    command.color = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Turns in steps of a quarter of a degree (the edge of a picture 300 pixels across moves
    // by a third of a pixel at most): a sway then comes back to turns already baked.
    command.angle = std::round(transform.Rotation() * 4.0) / 4.0;
    // An upright white quad becomes a Fill, which can be folded, used as a cover and cut into
    // bands. A turned one stays a CopyEx of the white texture.
    if (command.angle != 0 || command.flip != 0)
        command.kind = DrawCommand::Kind::CopyEx;
    else if (texture.texture == _white.texture)
        command.kind = DrawCommand::Kind::Fill;
    else
        command.kind = DrawCommand::Kind::Copy;
    if (command.kind == DrawCommand::Kind::Fill) {
        command.texture = nullptr;
        command.hasSource = false;
    }
    Record(std::move(command));
}

// Draws the part of a picture that a hand sweeping round its centre has passed, as a fan of
// triangles. `amount` is the share of a full turn and is capped at 1; `origin` picks the side
// where the sweep starts.
void Renderer::DrawRadial(const TextureEntry& texture, const Rect& source, const Rect& local, const Transform& transform,
                          Color color, float amount, int origin, bool clockwise) {
    if (amount <= 0 || local.Empty() || !texture.texture) return;
    int textureW = texture.width, textureH = texture.height;
    static const float kStart[] = {180, 90, 0, 270}; // bottom, right, top, left; 0 is up, clockwise on screen
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = 360 * std::min(amount, 1.0f);
    Vector2 half = local.Size() / 2;
    Vector2 c = local.Center();
    // The fan's outline: start, every box corner inside the sweep, end.
    std::vector<float> angles{0};
    const Vector2 corners[4] = {{half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
    float cornerAngles[4];
    for (int i = 0; i < 4; ++i) // measured from up, clockwise on screen
        cornerAngles[i] = std::atan2(corners[i].x, -corners[i].y) * 180.0f / std::numbers::pi_v<float>;
    for (float corner : cornerAngles) {
        // Angles are measured from the start in the direction of the sweep; adding 720 keeps
        // fmod's input positive, so -450 becomes 270. For a square started at the top, clockwise
        // with amount 0.5, the corners lie at 45, 135, 225 and 315, and the first two are inside
        // the sweep of 180.
        float relative = clockwise ? corner - start : start - corner;
        relative = std::fmod(relative + 720.0f, 360.0f);
        if (relative > 0 && relative < sweep) angles.push_back(relative);
    }
    // The outline must run in order, or the triangles would fold over each other. The end can be
    // added after the sort because each angle so far is smaller than the sweep.
    std::sort(angles.begin(), angles.end());
    angles.push_back(sweep);

    Color drawn = color;
    SDL_Color vc{Channel(drawn.r), Channel(drawn.g), Channel(drawn.b), Channel(drawn.a)};
    auto vertexAt = [&](Vector2 localPoint) {
        Vector2 window = Screen::CanvasToWindow(transform.TransformPoint(localPoint));
        // The point's share of the local box, carried over to the source rectangle and divided by
        // the texture's size, as SDL expects coordinates from 0 to 1.
        float u = (source.x + (localPoint.x - local.x) / local.width * source.width) / static_cast<float>(textureW);
        float v = (source.y + (localPoint.y - local.y) / local.height * source.height) / static_cast<float>(textureH);
        return SDL_Vertex{{window.x, window.y}, vc, {u, v}};
    };
    std::vector<SDL_Vertex> vertices{vertexAt(c)};
    for (float relative : angles) {
        float a = (clockwise ? start + relative : start - relative) * std::numbers::pi_v<float> / 180.0f;
        // Angle 0 points up and window y grows downwards, hence sine for x and minus cosine for y.
        vertices.push_back(vertexAt(c + BoxExit(half, {std::sin(a), -std::cos(a)})));
    }
    std::vector<int> indices;
    // All triangles share the centre, vertex 0. The outline 0, 45, 135, 180 makes five vertices
    // and three triangles: (0,1,2), (0,2,3), (0,3,4).
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i)
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    DrawCommand command;
    command.kind = DrawCommand::Kind::Geometry;
    command.texture = texture.texture;
    command.textureId = texture.id;
    command.filtered = texture.filtered;
    command.vertices = std::move(vertices);
    command.indices = std::move(indices);
    Record(std::move(command));
}

// Draws a picture in a grid of three by three pieces: the corners keep their size, the edges
// stretch one way and the middle both ways.
void Renderer::DrawSliced(const TextureEntry& texture, const Rect& source, const Rect& local, const Image::Border& border,
                          float borderScale, const Transform& transform, Color color) {
    if (!texture.texture || local.Empty() || color.a <= 0) return;
    // Borders that do not fit the rectangle shrink together, so that the ends still meet.
    float left = border.left * borderScale, right = border.right * borderScale;
    float top = border.top * borderScale, bottom = border.bottom * borderScale;
    // Borders of 30 and 30 in a width of 40 are both multiplied by 2/3 and become 20 and 20,
    // leaving the middle column empty.
    if (left + right > local.width) {
        float k = local.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > local.height) {
        float k = local.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    float xs[4] = {local.x, local.x + left, local.XMax() - right, local.XMax()};
    float ys[4] = {local.y, local.y + top, local.YMax() - bottom, local.YMax()};
    // The source edges use the border as given, in picture pixels; borderScale and the shrinking
    // above change just the size it is drawn at.
    float us[4] = {source.x, source.x + border.left, source.XMax() - border.right, source.XMax()};
    float vs[4] = {source.y, source.y + border.top, source.YMax() - border.bottom, source.YMax()};

    Vector2 scale = transform.LossyScale();
    if (transform.Rotation() != 0 || scale.x <= 0 || scale.y <= 0) {
        // Turned or mirrored: piece by piece through the general path.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                Rect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
                Rect src{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
                if (dst.Empty() || src.Empty()) continue;
                DrawQuad(texture, &src, dst, transform, color);
            }
        return;
    }
    // Every piece edge is rounded to a whole window pixel once and shared by the pieces on
    // both sides of it: a renderer that truncates each piece on its own leaves a gap line.
    int wx[4], wy[4], su[4], sv[4];
    for (int i = 0; i < 4; ++i) {
        // The scale is positive and nothing is turned here, so x does not depend on the y passed
        // in, and one point for each edge is enough.
        wx[i] = static_cast<int>(std::lround(Screen::CanvasToWindow(transform.TransformPoint({xs[i], local.y})).x));
        wy[i] = static_cast<int>(std::lround(Screen::CanvasToWindow(transform.TransformPoint({local.x, ys[i]})).y));
        su[i] = static_cast<int>(std::lround(us[i]));
        sv[i] = static_cast<int>(std::lround(vs[i]));
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect dst{wx[col], wy[row], wx[col + 1] - wx[col], wy[row + 1] - wy[row]};
            SDL_Rect src{su[col], sv[row], su[col + 1] - su[col], sv[row + 1] - sv[row]};
            // A border of 0 makes its row or column empty, and that piece is left out.
            if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            DrawPiece(texture, src, dst, color);
        }
}

// Records one upright piece already placed on whole window pixels, so cutting its target to
// integers later loses nothing. White pieces become fills, as in DrawQuad.
void Renderer::DrawPiece(const TextureEntry& texture, const SDL_Rect& source, const SDL_Rect& target, Color color) {
    DrawCommand command;
    command.target = {static_cast<float>(target.x), static_cast<float>(target.y), static_cast<float>(target.w),
                      static_cast<float>(target.h)};
    command.color = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    if (texture.texture == _white.texture) {
        command.kind = DrawCommand::Kind::Fill;
    } else {
        command.kind = DrawCommand::Kind::Copy;
        command.texture = texture.texture;
        command.textureId = texture.id;
        command.opaque = texture.opaque;
        command.filtered = texture.filtered;
        command.hasSource = true;
        command.source = source;
    }
    Record(std::move(command));
}

// Marks the place of something that could not be loaded: the checker stretched over the box,
// untinted and at the given opacity.
void Renderer::Placeholder(const Rect& local, const Transform& transform, float alpha) {
    Rect source{0, 0, 16, 16};
    DrawQuad(_checker, &source, local, transform, Color(1, 1, 1, alpha));
}

void Renderer::DrawImage(Image& image, float alpha) {
    Color color = image.DrawnColor(alpha);
    if (color.a <= 0) return;
    RectTransform& rect = image.Rect();
    const Transform& transform = image.GetTransform();
    Rect local = rect.LocalRect();
    // An image without a picture is drawn with the white texture, so its colour alone shows.
    const TextureEntry& picture = image.Sprite().empty() ? _white : Picture(image.Sprite());
    bool missing = picture.texture == _checker.texture;
    // A source rectangle is meant for the real picture's pixels and would make no sense on the
    // checker, which is shown whole and, below, without the image's tint.
    Rect source = image.SourceRect && !missing
                      ? *image.SourceRect
                      : Rect{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    if (missing) color = Color(1, 1, 1, color.a);

    if (image.PreserveAspect && source.width > 0 && source.height > 0 && !image.Sprite().empty()) {
        float aspect = source.width / source.height;
        // The side with room to spare shrinks and the result is centred: a square source in a box
        // of 200 by 100 gets width 100 and moves 50 to the right.
        if (local.width / local.height > aspect) {
            float w = local.height * aspect;
            local = {local.x + (local.width - w) / 2, local.y, w, local.height};
        } else {
            float h = local.width / aspect;
            local = {local.x, local.y + (local.height - h) / 2, local.width, h};
        }
    }

    if (image.ImageType == Image::Type::Filled) {
        float amount = image.FillAmount();
        if (amount <= 0) return;
        if (image.Method == Image::FillMethod::Radial360) {
            // A full turn covers the whole rectangle, so the plain quad does, which can also be
            // copied or act as a cover where geometry cannot.
            if (amount >= 1) {
                DrawQuad(picture, &source, local, transform, color);
                return;
            }
            DrawRadial(picture, source, local, transform, color, amount, image.Origin, image.Clockwise);
            return;
        }
        // Local y grows downwards, so filling from the bottom means keeping the end at YMax, just
        // as filling from the right keeps XMax.
        bool horizontal = image.Method == Image::FillMethod::Horizontal;
        // Horizontal origin 0 is the left; vertical origin 0 is the bottom.
        bool fromEnd = horizontal ? image.Origin == 1 : image.Origin == 0;
        if (image.HasSliceBorder() && !missing) {
            // A sliced bar: the whole picture squeezed into the filled part, its ends kept round.
            if (horizontal) {
                float w = local.width * amount;
                local = fromEnd ? Rect{local.XMax() - w, local.y, w, local.height} : Rect{local.x, local.y, w, local.height};
            } else {
                float h = local.height * amount;
                local = fromEnd ? Rect{local.x, local.YMax() - h, local.width, h} : Rect{local.x, local.y, local.width, h};
            }
            DrawSliced(picture, source, local, image.SliceBorder, image.BorderScale, transform, color);
            return;
        }
        if (horizontal) {
            // Box and source are cut by the same share, so the picture is uncovered, not squeezed:
            // at 0.25 a box 200 wide and a source 40 wide become 50 and 10, at the same scale.
            float w = local.width * amount, sw = source.width * amount;
            if (fromEnd) {
                local = {local.XMax() - w, local.y, w, local.height};
                source = {source.XMax() - sw, source.y, sw, source.height};
            } else {
                local.width = w;
                source.width = sw;
            }
        } else {
            float h = local.height * amount, sh = source.height * amount;
            if (fromEnd) {
                local = {local.x, local.YMax() - h, local.width, h};
                source = {source.x, source.YMax() - sh, source.width, sh};
            } else {
                local.height = h;
                source.height = sh;
            }
        }
        DrawQuad(picture, &source, local, transform, color);
        return;
    }

    // A missing picture skips the slicing, since the borders belong to the real picture, and is
    // drawn as a plain quad below.
    if (image.ImageType == Image::Type::Sliced && !missing) {
        DrawSliced(picture, source, local, image.SliceBorder, image.BorderScale, transform, color);
        return;
    }
    DrawQuad(picture, &source, local, transform, color);
}

TTF_Font* Renderer::Font(const std::string& path, int pixelSize, int outline) {
    FontKey key{path, pixelSize, outline};
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    // A font that fails to open is stored as null, so it is neither opened nor reported again for
    // the same key; callers must be ready for null. The outline is a setting of the opened font
    // itself, so each outline width needs its own.
    TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    if (!font)
        SpriteInfo::ReportMissing("font", path);
    else if (outline > 0)
        TTF_SetFontOutline(font, outline);
    _fonts[key] = font;
    return font;
}

// Gives the texture for a string in exactly this font, size, outline, wrap and alignment,
// rendering it on first use. It is rendered in white so that DrawQuad can tint it; a change of
// colour needs no new texture. Null when the font or the rendering fails, and that is not
// remembered.
const Renderer::TextEntry* Renderer::RenderString(const std::string& fontPath, int pixelSize, int outline, int wrapPixels,
                                                  int align, const std::string& text) {
    TextKey key{fontPath, pixelSize, outline, wrapPixels, align, text};
    auto it = _texts.find(key);
    if (it != _texts.end()) {
        // Marks the text as in use, which keeps EvictStaleTexts from dropping it.
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_Font* font = Font(fontPath, pixelSize, outline);
    if (!font) return nullptr;
    // Alignment is a state of the shared font, so it is set before each rendering. A wrap width of
    // 0 below breaks lines at newlines only.
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapPixels, 0)));
    if (!surface) return nullptr;
    TextEntry entry{SurfaceTexture(_renderer, surface, _target != nullptr), surface->w, surface->h, _frame, _nextTextureId++};
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    return &_texts.emplace(key, entry).first->second;
}

// Finds a size at which the text fits the box by going down in steps of a tenth, and remembers the
// result because each try may render the whole text. `box` and `wrapPixels` are in window pixels.
int Renderer::FitFontSize(const Text& text, const std::string& fontPath, int pixelSize, int wrapPixels, Vector2 box) {
    std::tuple<std::string, int, int, int, int> key{text.String(), pixelSize, wrapPixels, static_cast<int>(box.y),
                                                    static_cast<int>(box.x)};
    auto it = _fittedSizes.find(key);
    if (it != _fittedSizes.end()) return it->second;
    int minimum = std::max(1, static_cast<int>(std::lround(text.MinFontSize * Screen::Scale())));
    int size = pixelSize;
    // From 40 the tries are 36, 32, 28, 25 and so on, as integer division rounds down. The minimum
    // is returned without being tried, so a long text may still not fit there.
    for (; size > minimum; size = std::max(minimum, size * 9 / 10)) {
        TTF_Font* font = Font(fontPath, size, 0);
        if (!font || FitsAt(text.String(), font, wrapPixels, box)) break;
    }
    if (_fittedSizes.size() > 4096) _fittedSizes.clear();
    _fittedSizes[key] = size;
    return size;
}

// Measures the text as it would be drawn without an outline, against a box in window pixels. With
// wrapping it takes a full rendering to learn the height.
bool Renderer::FitsAt(const std::string& text, TTF_Font* font, int wrapPixels, Vector2 box) {
    int w = 0, h = 0;
    if (wrapPixels > 0) {
        // A line breaks only between words: a word wider than a line would be cut in two.
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find_first_of(" \n", start);
            if (end == std::string::npos) end = text.size();
            // Two separators in a row give an empty word, which is skipped.
            if (end > start) {
                int wordWidth = 0;
                TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &wordWidth, nullptr);
                if (wordWidth > wrapPixels) return false;
            }
            start = end + 1;
        }
        // A wrapped text fits when all its lines fit the height.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapPixels);
        h = s ? s->h : 0;
        w = s ? s->w : 0;
        if (s) SDL_FreeSurface(s);
    } else {
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
    }
    return w <= box.x && h <= box.y;
}

// Has to work out size, outline and wrap exactly as DrawText does, or its answer would not match
// what appears. An empty text fits; one whose font cannot be found does not.
bool Renderer::TextFits(const Text& text) {
    if (text.String().empty()) return true;
    auto fontPath = FontLibrary::Resolve(text.Font);
    if (!fontPath) return false;
    const Rect local = text.Rect().LocalRect();
    float scale = Screen::Scale();
    int pixelSize = std::clamp(static_cast<int>(std::lround(text.FontSize * scale)), 1, 512);
    int outline = text.TextOutline.enabled ? std::max(1, static_cast<int>(std::lround(text.TextOutline.width * scale))) : 0;
    // The outline grows the text on both sides, so the line is narrowed by twice its width: 200
    // units at scale 1.5 with an outline of 3 leave 294 pixels.
    int wrap = text.Wrap ? std::max(1, static_cast<int>(std::floor(local.width * scale)) - 2 * outline) : 0;
    Vector2 box = local.Size() * scale;
    if (text.MinFontSize > 0) pixelSize = FitFontSize(text, *fontPath, pixelSize, wrap, box);
    TTF_Font* font = Font(*fontPath, pixelSize, 0);
    return font && FitsAt(text.String(), font, wrap, box);
}

void Renderer::DrawText(Text& text, float alpha) {
    Color color = text.DrawnColor(alpha);
    if (color.a <= 0 || text.String().empty()) return;
    RectTransform& rect = text.Rect();
    const Transform& transform = text.GetTransform();
    Rect local = rect.LocalRect();
    // The lookup is remembered for each font name, failures included.
    auto found = _fontPaths.find(text.Font);
    if (found == _fontPaths.end()) found = _fontPaths.emplace(text.Font, FontLibrary::Resolve(text.Font)).first;
    const std::optional<std::string>& fontPath = found->second;
    if (!fontPath) {
        SpriteInfo::ReportMissing("font", text.Font);
        Placeholder(local, transform, alpha);
        return;
    }
    float scale = Screen::Scale();
    int pixelSize = std::clamp(static_cast<int>(std::lround(text.FontSize * scale)), 1, 512);
    int outline = text.TextOutline.enabled ? std::max(1, static_cast<int>(std::lround(text.TextOutline.width * scale))) : 0;
    int wrap = text.Wrap ? std::max(1, static_cast<int>(std::floor(local.width * scale)) - 2 * outline) : 0;
    if (text.MinFontSize > 0) pixelSize = FitFontSize(text, *fontPath, pixelSize, wrap, local.Size() * scale);
    int align = WrapAlign(text.Alignment);

    const TextEntry* fill = RenderString(*fontPath, pixelSize, 0, wrap, align, text.String());
    if (!fill) {
        // A text can fail to render although its font is fine; the placeholder is kept for a font
        // that cannot be opened.
        if (!Font(*fontPath, pixelSize, 0)) Placeholder(local, transform, alpha);
        return;
    }
    // `fill` still points into _texts while this call may add an entry, so that map must not move
    // its entries when it grows.
    const TextEntry* stroke = outline > 0 ? RenderString(*fontPath, pixelSize, outline, wrap, align, text.String()) : nullptr;
    // Textures are measured in window pixels; dividing by the scale gives canvas units, which
    // DrawQuad multiplies by the scale again.
    float boxW = static_cast<float>(stroke ? stroke->width : fill->width) / scale;
    float boxH = static_cast<float>(stroke ? stroke->height : fill->height) / scale;
    Rect box{local.x + (local.width - boxW) * AnchorFractionX(text.Alignment),
             local.y + (local.height - boxH) * AnchorFractionY(text.Alignment), boxW, boxH};
    // The outlined rendering is the fill grown on every side: centre the fill on it.
    float fillW = fill->width / scale, fillH = fill->height / scale;
    Rect fillBox{box.x + (boxW - fillW) / 2, box.y + (boxH - fillH) / 2, fillW, fillH};

    if (text.TextShadow.enabled) {
        Color shadow = text.TextShadow.color;
        shadow.a *= color.a;
        // The shadow takes the outlined shape if there is one, so it matches the full outline of
        // what is drawn over it.
        const TextEntry* shape = stroke ? stroke : fill;
        Rect shadowBox = stroke ? box : fillBox;
        shadowBox.x += text.TextShadow.offset.x;
        shadowBox.y += text.TextShadow.offset.y;
        // Shadow, outline and fill are recorded in this order because later commands paint over
        // earlier ones.
        DrawQuad(TextureOf(*shape), nullptr, shadowBox, transform, shadow);
    }
    if (stroke) {
        Color edge = text.TextOutline.color;
        edge.a *= color.a;
        DrawQuad(TextureOf(*stroke), nullptr, box, transform, edge);
    }
    DrawQuad(TextureOf(*fill), nullptr, fillBox, transform, color);
}

// Looks through the texts on each 120th frame and drops those unused for more than 240, so a
// texture goes between 241 and 360 frames after its last use. Frames are counted by calls of
// DrawWorld, not by time.
void Renderer::EvictStaleTexts() {
    if (_frame % 120 != 0) return;
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (_frame - it->second.lastUsed > 240) {
            SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
