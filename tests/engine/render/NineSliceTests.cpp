/*
 * Draws a stretched panel picture off screen and reads pixels back, to check that the pieces it is
 * cut into meet without a visible line and that a partly filled bar keeps its round end.
 * PanelPicture writes the picture and makes its folder the resource root, so it must exist before
 * an image asks for the sprite and until drawing is done. A check builds an application with one
 * image, runs a frame, draws the world into an OffscreenRenderer and samples its surface at places
 * worked out from the canvas layout.
 */
#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Engine;

namespace {

// Three pieces of 32 pixels a side. The corner curve with its inset reaches 22 pixels in, less
// than Border, so the rounding stays inside the corner pieces and the stretched ones have straight
// edges.
constexpr int PictureSize = 96;
constexpr float Border = 32;
const Color Back = Color::Hex(0x1F2A24);

struct Rgb {
    int r, g, b;
};

// The pitch is in bytes, so dividing by 4 holds only for 32-bit pixels. There is no range check: x
// and y must lie on the surface. Alpha is dropped.
Rgb At(SDL_Surface* surface, int x, int y) {
    Uint32 value = static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

// The largest difference of a single channel, not a sum: the frame and the light middle are 160
// apart, by their green 0x46 and 0xE6.
int Difference(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// A panel picture like the game's: a dark frame with rounded corners around a light middle.
// Along the stretched direction of every piece the colours do not change, so any
// difference between neighbouring rows or columns at a piece border is a seam.
class PanelPicture {
public:
    PanelPicture()
        : _root(std::filesystem::temp_directory_path() / ("dustlantern_nine_slice_" + std::to_string(::getpid()))),
          _oldRoot(Resources::Root()) {
        std::filesystem::create_directories(_root);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, PictureSize, PictureSize, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < PictureSize; ++y)
            for (int x = 0; x < PictureSize; ++x) {
                // Distance inside a rounded rectangle of radius 20 inset by 2 pixels.
                float cx = std::clamp(static_cast<float>(x) + 0.5f, 22.0f, PictureSize - 22.0f);
                float cy = std::clamp(static_cast<float>(y) + 0.5f, 22.0f, PictureSize - 22.0f);
                // Depth below the outline, measured from the nearest point of the inner square
                // 22..74. In column 48, row 2 has its centre 19.5 above that square, so d is 0.5
                // and alpha 255; row 1 gets -0.5 and alpha 0. Rows 2 to 9 are frame, and row 10,
                // at 8.5, is light.
                float d = 20 - std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                Uint8 alpha = static_cast<Uint8>(std::clamp(d + 0.5f, 0.0f, 1.0f) * 255);
                bool frame = d < 8;
                Uint32 pixel =
                    frame ? SDL_MapRGBA(s->format, 0x5B, 0x46, 0x32, alpha) : SDL_MapRGBA(s->format, 0xF2, 0xE6, 0xC9, alpha);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = pixel;
            }
        IMG_SavePNG(s, (_root / "panel.png").string().c_str());
        SDL_FreeSurface(s);
        Resources::SetRoot(_root.string());
    }
    ~PanelPicture() { Resources::SetRoot(_oldRoot); }

private:
    std::filesystem::path _root;
    std::string _oldRoot;
};

struct Shot {
    int width, height;
    Vector2 topLeft, size;
    float borderScale;
};

// Columns x-3..x+3 around every vertical piece border, and rows around every horizontal
// one, each against its neighbour.
void ExpectNoSeam(const Shot& shot) {
    // A headless application of the shot's size: the engine state the renderer reads.
    MemoryKeyValueStore store;
    // The store is declared first because the application is given its address and must be gone
    // before it.
    Application app(std::make_unique<HeadlessBackend>(shot.width, shot.height), &store);
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& rect = RectTransform::Create("panel", &canvas.GetGameObject());
    rect.Place({0, 0}, shot.topLeft, shot.size, {0, 0});
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite("panel");
    image.ImageType = Image::Type::Sliced;
    image.SliceBorder = {Border, Border, Border, Border};
    image.BorderScale = shot.borderScale;

    app.Run(1);
    OffscreenRenderer offscreen(shot.width, shot.height);
    offscreen.GetRenderer().Background = Back;
    offscreen.Draw(app.GetWorld());
    SDL_Surface* surface = offscreen.Surface();
    std::string where = std::to_string(shot.width) + "x" + std::to_string(shot.height);

    Vector2 min = Screen::CanvasToWindow(shot.topLeft);
    Vector2 max = Screen::CanvasToWindow(shot.topLeft + shot.size);
    // In the 540 x 960 window the scale is 0.5, so a border scale of 0.7 gives 11.2 pixels: a
    // panel starting at 10 has its piece border at 21.2, rounded to column 21.
    float border = Border * shot.borderScale * Screen::Scale();
    int columns[2] = {static_cast<int>(std::lround(min.x + border)), static_cast<int>(std::lround(max.x - border))};
    int rows[2] = {static_cast<int>(std::lround(min.y + border)), static_cast<int>(std::lround(max.y - border))};
    int top = static_cast<int>(std::floor(min.y)), bottom = static_cast<int>(std::ceil(max.y));
    int left = static_cast<int>(std::floor(min.x)), right = static_cast<int>(std::ceil(max.x));

    int worst = 0;
    // Six pairs of neighbours, 18-19 to 23-24 for column 21. This stays clear of the corner curve,
    // which ends 22 * 0.35 = 7.7 pixels into that panel while column 18 is 8 in; any closer and
    // the curve itself would count as a seam.
    for (int column : columns)
        for (int x = column - 3; x < column + 3; ++x)
            for (int y = top; y < bottom; ++y) {
                int d = Difference(At(surface, x, y), At(surface, x + 1, y));
                worst = std::max(worst, d);
                // Up to 8 is allowed for rounding in scaling and blending. The return stops at the
                // first seam, so one line does not give a failure for every pixel along it.
                if (d > 8) {
                    ADD_FAILURE() << where << ": vertical seam at column " << x + 1 << ", row " << y << " (difference " << d
                                  << ")";
                    return;
                }
            }
    for (int row : rows)
        for (int y = row - 3; y < row + 3; ++y)
            for (int x = left; x < right; ++x) {
                int d = Difference(At(surface, x, y), At(surface, x, y + 1));
                worst = std::max(worst, d);
                if (d > 8) {
                    ADD_FAILURE() << where << ": horizontal seam at row " << y + 1 << ", column " << x << " (difference " << d
                                  << ")";
                    return;
                }
            }
    // The panel was drawn at all: its middle is the light colour.
    Rgb middle = At(surface, (left + right) / 2, (top + bottom) / 2);
    // An empty frame has no seams either and would pass without this. The middle's red is 0xF2,
    // the background's 0x1F.
    EXPECT_GT(middle.r, 0xE0) << where;
}

} // namespace

TEST(NineSlice, PieceBordersShowNoSeamAtAnyWindowSizeOrScale) {
    PanelPicture picture;
    // The reference size, the default window (half of it), odd sizes met while resizing,
    // fractional places and border scales.
    const Shot shots[] = {
        {1080, 1920, {20, 1630}, {1040, 150}, 0.7f},
        {540, 960, {20, 1630}, {1040, 150}, 0.7f},
        {540, 960, {33.3f, 401.7f}, {777.7f, 333.3f}, 1.0f},
        {607, 1079, {20.4f, 1630.6f}, {1039.1f, 150.3f}, 0.7f},
        {731, 1300, {101.5f, 900.25f}, {555.5f, 421.75f}, 1.3f},
        {1000, 1000, {60.6f, 500.5f}, {700.3f, 300.3f}, 0.55f},
    };
    for (const Shot& shot : shots) ExpectNoSeam(shot);
}

TEST(NineSlice, ASlicedBarKeepsRoundEndsAtEveryFillAmount) {
    PanelPicture picture;
    for (float amount : {1.0f, 0.5f, 0.2f}) {
        MemoryKeyValueStore store;
        Application app(std::make_unique<HeadlessBackend>(), &store);
        Canvas& canvas = Canvas::Create("Canvas");
        RectTransform& rect = RectTransform::Create("bar", &canvas.GetGameObject());
        rect.Place({0, 0}, {100, 100}, {800, 100}, {0, 0});
        Image& image = rect.GetGameObject().AddComponent<Image>();
        image.SetSprite("panel");
        image.ImageType = Image::Type::Filled;
        image.Method = Image::FillMethod::Horizontal;
        image.SetFillAmount(amount);
        // Borders only at the two ends. The scale of 100 / 96 matches the bar's height to the
        // picture's, so the ends grow equally both ways and their corners stay round. Together
        // they take about 67 pixels, which fits the shortest bar of 160.
        image.SliceBorder = {Border, 0, Border, 0};
        image.BorderScale = 100 / static_cast<float>(PictureSize);

        app.Run(1);
        OffscreenRenderer offscreen(1080, 1920);
        offscreen.GetRenderer().Background = Back;
        offscreen.Draw(app.GetWorld());
        SDL_Surface* surface = offscreen.Surface();
        // For 0.2 the end is 260. The sample 3 pixels inside it hits the frame, which lies about 2
        // to 10 pixels deep; the one near the top corner falls outside the curve, where a square
        // cut would show the frame colour.
        int end = 100 + static_cast<int>(800 * amount);
        // The filled part ends in the frame colour with rounded corners, not cut square.
        Rgb edgeMiddle = At(surface, end - 3, 150);
        Rgb edgeCorner = At(surface, end - 2, 102);
        EXPECT_LT(edgeMiddle.r, 0x70) << "amount " << amount << ": the frame closes the bar's end";
        EXPECT_LT(Difference(edgeCorner, {0x1F, 0x2A, 0x24}), 8) << "amount " << amount << ": the end's corner is round";
        Rgb beyond = At(surface, end + 4, 150);
        EXPECT_LT(Difference(beyond, {0x1F, 0x2A, 0x24}), 8) << "amount " << amount << ": nothing drawn past the amount";
    }
}
