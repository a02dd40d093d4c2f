/*
 * Checks that pixels hidden under later draw calls are left out without changing the picture. The
 * tests go from the largest opaque rectangle in a picture, to the cover a single draw command
 * gives, to the parts of a call still visible, and at last to whole frames compared with SDL's
 * software renderer. Build takes the commands in drawing order, StartBand picks the region, and
 * only then is Visible asked; changed commands go through both again. Small helpers recompute the
 * expected answers pixel by pixel.
 */
#include "engine/app/EngineContext.h"
#include "engine/render/Occlusion.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/OpaqueInterior.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "PictureFolder.h"

#include <random>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Alpha is the top byte of a pixel, and rows follow each other without padding. An empty rectangle
// counts as opaque.
bool AllOpaque(const std::vector<std::uint32_t>& pixels, int width, const PixelRect& r) {
    for (int y = r.y; y < r.YMax(); ++y)
        for (int x = r.x; x < r.XMax(); ++x)
            if ((pixels[y * width + x] >> 24) != 0xFF) return false;
    return true;
}

// The area of the largest opaque rectangle, every rectangle tried.
long long LargestByTrying(const std::vector<std::uint32_t>& pixels, int width, int height) {
    // The ends are exclusive, so no empty rectangle is tried, and 0 means no opaque pixel.
    // Comparing areas first spares the pixel scan for rectangles that cannot win. The cost grows
    // fast with size: 9 x 6 pixels already hold 45 * 21 = 945 rectangles.
    long long best = 0;
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0)
            for (int y1 = y0 + 1; y1 <= height; ++y1)
                for (int x1 = x0 + 1; x1 <= width; ++x1) {
                    PixelRect r{x0, y0, x1 - x0, y1 - y0};
                    if (r.Area() > best && AllOpaque(pixels, width, r)) best = r.Area();
                }
    return best;
}

// The clip is 100 x 100 whatever the rectangle, so a test with a larger frame must widen it or the
// cover is cut to that square.
DrawCommand FillOf(PixelRect rect, Uint8 alpha) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.target = {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w), static_cast<float>(rect.h)};
    c.color = {10, 20, 30, alpha};
    c.clip = {0, 0, 100, 100};
    c.bounds = rect;
    return c;
}

// An unscaled copy of a 20 x 20 picture whose opaque interior is its middle 10 x 10.
DrawCommand PictureAt(int x, int y, int drawnSize = 20, SDL_Color color = {255, 255, 255, 255}) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.target = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(drawnSize), static_cast<float>(drawnSize)};
    c.hasSource = true;
    c.source = {0, 0, 20, 20};
    // In the picture's own coordinates: drawn unscaled at (30, 40), it covers {35, 45, 10, 10}.
    c.interior = {5, 5, 10, 10};
    c.color = color;
    c.clip = {0, 0, 100, 100};
    c.bounds = {x, y, drawnSize + 1, drawnSize + 1};
    return c;
}

// Each pixel of `area` at most once in `parts`: every one that none of `hidden` holds, and
// all but a few of those they hold (a part beside a cover is whole groups of eight pixels wide).
void ExpectPartsAre(const std::vector<PixelRect>& parts, const PixelRect& area, const std::vector<PixelRect>& hidden,
                    const char* what) {
    long long hiddenPixels = 0, leftOut = 0;
    for (int y = area.y; y < area.YMax(); ++y)
        for (int x = area.x; x < area.XMax(); ++x) {
            int times = 0;
            for (const PixelRect& part : parts) times += PixelRect::Intersect(part, {x, y, 1, 1}).Empty() ? 0 : 1;
            bool isHidden = false;
            for (const PixelRect& cover : hidden) isHidden = isHidden || !PixelRect::Intersect(cover, {x, y, 1, 1}).Empty();
            ASSERT_LE(times, 1) << what << " at " << x << "," << y;
            if (!isHidden) ASSERT_EQ(times, 1) << what << " at " << x << "," << y;
            hiddenPixels += isHidden ? 1 : 0;
            leftOut += isHidden && times == 0 ? 1 : 0;
        }
    // At least 80 percent: with 4100 pixels hidden, 3280 must be left out, which gives room for
    // the groups of eight. With nothing hidden it holds as 0 >= 0.
    EXPECT_GE(leftOut * 10, hiddenPixels * 8) << what << ": most of what is hidden is left out";
    // The loops look only inside the area, so a part reaching past it would go unnoticed without
    // this.
    for (const PixelRect& part : parts) EXPECT_EQ(PixelRect::Intersect(part, area), part) << what << ": a part outside the call";
}

// Pictures written into a folder of their own: a frame with a soft edge round an opaque
// middle, and a ring (opaque but for its hole and its edge).
class TileAndRingFolder : public RenderTests::PictureFolder {
public:
    TileAndRingFolder() : PictureFolder("occlusion") {
        Write("tile", [](int x, int y) {
            // Steps to the nearest side: opacity climbs by 40 from 0 to 200 and is 255 from step 6
            // on, leaving an opaque square of 52 x 52 (6 to 57).
            int edge = std::min(std::min(x, y), std::min(63 - x, 63 - y));
            return edge >= 6 ? 255 : edge * 40;
        });
        Write("ring", Ring);
    }
};

Image& Place(GameObject& parent, Vector2 at, Vector2 size, const std::string& sprite, Color color = Color(1, 1, 1, 1)) {
    RectTransform& rect = RectTransform::Create("piece", &parent);
    rect.Place({0, 0}, at, size, {0, 0});
    Image& image = rect.GetGameObject().AddComponent<Image>();
    if (!sprite.empty()) image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

} // namespace

TEST(OpaqueInterior, FindsTheLargestOpaqueRectangle) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // The 7 widths and 5 heights have no common factor, so 40 rounds reach all 35 sizes from 3
        // x 2 to 9 x 6.
        const int width = 3 + round % 7, height = 2 + round % 5;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        // Mostly opaque, with holes and nearly opaque pixels (254 lets something through).
        for (std::uint32_t& p : pixels) {
            std::uint32_t roll = random() % 10;
            p = (roll < 7 ? 0xFF000000u : roll < 9 ? 0xFE000000u : 0u) | (random() & 0xFFFFFF);
        }
        PixelRect found = OpaqueInterior::Largest(pixels.data(), width, width, height);
        // Only areas are compared, because several rectangles can tie for the largest; the checks
        // below then prove that the one returned lies in the picture and is opaque.
        EXPECT_EQ(found.Area(), LargestByTrying(pixels, width, height)) << "round " << round;
        if (!found.Empty()) {
            EXPECT_EQ(PixelRect::Intersect(found, {0, 0, width, height}), found) << "round " << round;
            EXPECT_TRUE(AllOpaque(pixels, width, found)) << "round " << round;
        }
    }
    std::vector<std::uint32_t> clear(16, 0x80FFFFFFu), solid(16, 0xFF123456u);
    EXPECT_TRUE(OpaqueInterior::Largest(clear.data(), 4, 4, 4).Empty());
    EXPECT_EQ(OpaqueInterior::Largest(solid.data(), 4, 4, 4), (PixelRect{0, 0, 4, 4}));
}

TEST(Occlusion, OnlyOpaqueFillsPicturesAndUnscaledInteriorsCover) {
    struct Case {
        const char* what;
        DrawCommand command;
        PixelRect cover;
    };
    DrawCommand baked = PictureAt(0, 0);
    // The command's own address serves as the texture pointer. No texture lies behind it, so it
    // must not be handed to SDL; the copies below carry the same address.
    baked.baked = reinterpret_cast<SDL_Texture*>(&baked);
    baked.bakedOpaque = true;
    baked.bakedRect = {2, 3, 30, 40};
    DrawCommand bakedInside = baked;
    bakedInside.bakedOpaque = false;
    // Relative to bakedRect: 2 + 4 and 3 + 5 give the cover {6, 8, 10, 20}.
    bakedInside.bakedInterior = {4, 5, 10, 20};
    DrawCommand fadedBake = bakedInside;
    fadedBake.color.a = 100;
    DrawCommand fadeInBake = fadedBake;
    // The colour still says alpha 100, but the opacity is already in the baked pixels, so the
    // interior is expected to cover again.
    fadeInBake.bakedAlpha = true;
    DrawCommand turnedBake = bakedInside;
    turnedBake.kind = DrawCommand::Kind::CopyEx;
    // A picture kept turned is an upright rectangle of finished pixels, so its interior holds as
    // it is. When SDL turns it while drawing, the interior would turn too and no longer be this
    // rectangle.
    turnedBake.bakedTurned = true;
    DrawCommand turnedBySdl = turnedBake;
    turnedBySdl.bakedTurned = false;
    DrawCommand folded = FillOf({0, 0, 50, 50}, 40);
    // The fill's own alpha of 40 does not matter once it has solid pieces: the piece at 255
    // covers.
    folded.solids.push_back({{0, 0, 50, 50}, {1, 2, 3, 255}});
    DrawCommand opaquePicture = PictureAt(10, 10, 30);
    opaquePicture.opaque = true;
    DrawCommand clipped = FillOf({0, 0, 50, 50}, 255);
    clipped.clip = {10, 20, 30, 5};
    DrawCommand hidden = FillOf({0, 0, 50, 50}, 255);
    hidden.hidden = true;
    const Case cases[] = {
        {"an opaque fill", FillOf({3, 4, 50, 60}, 255), {3, 4, 50, 60}},
        {"a translucent fill", FillOf({3, 4, 50, 60}, 254), {}},
        {"a folded fill: opaque pieces", folded, {0, 0, 50, 50}},
        {"a fill cut by its clip", clipped, {10, 20, 30, 5}},
        {"a hidden call draws nothing", hidden, {}},
        {"an unscaled picture: its interior", PictureAt(30, 40), {35, 45, 10, 10}},
        {"a scaled picture: filtering blurs the interior's edge", PictureAt(30, 40, 25), {}},
        {"a tinted picture", PictureAt(30, 40, 20, {255, 200, 255, 255}), {}},
        {"a picture at an opacity", PictureAt(30, 40, 20, {255, 255, 255, 200}), {}},
        {"an opaque picture, scaled too", opaquePicture, {10, 10, 30, 30}},
        {"an opaque baked picture", baked, {2, 3, 30, 40}},
        {"a baked picture: its interior", bakedInside, {6, 8, 10, 20}},
        {"a baked picture drawn at an opacity", fadedBake, {}},
        {"a baked picture with its opacity in it", fadeInBake, {6, 8, 10, 20}},
        {"a picture kept turned", turnedBake, {6, 8, 10, 20}},
        {"a picture SDL turns", turnedBySdl, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Occlusion::CoverOf(c.command), c.cover) << c.what;
}

TEST(Occlusion, LeavesOutWhatLaterCoversHideAndNothingElse) {
    std::vector<DrawCommand> commands;
    commands.push_back(FillOf({0, 0, 400, 400}, 255));   // 0: the background
    commands.push_back(FillOf({10, 10, 300, 40}, 90));   // 1: a shade
    commands.push_back(FillOf({160, 60, 50, 20}, 255));  // 2: a strip the bar hides wholly
    commands.push_back(FillOf({0, 100, 400, 20}, 90));   // 3: a shade the bar hides a little of
    commands.push_back(PictureAt(20, 15));               // 4: its interior {25, 20, 10, 10}
    commands.push_back(FillOf({150, 0, 100, 400}, 255)); // 5: a bar down the frame
    // FillOf's 100 x 100 clip would leave the bar, starting at x = 150, no cover at all.
    for (DrawCommand& c : commands) c.clip = {0, 0, 400, 400};
    Occlusion occlusion;
    occlusion.Build(commands);
    occlusion.StartBand({0, 0, 400, 400});
    std::vector<PixelRect> parts;

    // Hidden here are 10 x 10 pixels under the interior and 100 x 40 under the bar, 4100 of 12000.
    // Call 3 further on loses only 2000 of 8000 and is expected whole.
    occlusion.Visible(1, {10, 10, 300, 40}, parts);
    ExpectPartsAre(parts, {10, 10, 300, 40}, {{25, 20, 10, 10}, {150, 10, 100, 40}}, "the shade beside the bar and the interior");
    occlusion.Visible(2, {160, 60, 50, 20}, parts);
    EXPECT_TRUE(parts.empty()) << "a strip wholly under the bar";
    occlusion.Visible(0, {0, 0, 400, 400}, parts);
    EXPECT_EQ(parts, (std::vector<PixelRect>{{0, 0, 400, 400}}))
        << "an opaque fill is one sweep: drawn whole unless hidden wholly";
    occlusion.Visible(3, {0, 100, 400, 20}, parts);
    EXPECT_EQ(parts, (std::vector<PixelRect>{{0, 100, 400, 20}})) << "a little hidden is drawn all the same";
    occlusion.Visible(5, {150, 0, 100, 400}, parts);
    EXPECT_EQ(parts, (std::vector<PixelRect>{{150, 0, 100, 400}})) << "nothing later covers the bar";
    occlusion.Visible(4, {20, 15, 21, 21}, parts);
    EXPECT_EQ(parts, (std::vector<PixelRect>{{20, 15, 21, 21}})) << "a call is never hidden by itself or what lies under it";

    // A band of a shade over the whole frame, under a wider bar.
    commands[1] = FillOf({0, 0, 400, 400}, 90);
    // The bar's edges, 152 and 312, are multiples of eight, so the cut beside it can be exact.
    commands[5] = FillOf({152, 0, 160, 400}, 255);
    for (DrawCommand& c : commands) c.clip = {0, 0, 400, 400};
    occlusion.Build(commands);
    occlusion.StartBand({0, 200, 400, 48});
    occlusion.Visible(1, {0, 200, 400, 48}, parts);
    ExpectPartsAre(parts, {0, 200, 400, 48}, {{152, 200, 160, 48}}, "a band of the shade, beside the bar");

    // Covers that would cut a call into many pieces leave the rest drawn: never a pixel lost.
    std::vector<DrawCommand> dots{FillOf({0, 0, 100, 100}, 90)};
    // Dots 20 wide in rows at y = 5, 35 and 65, 24 apart within a row, so gaps of 4 pixels lie
    // between them. The last starts at 93 and is cut at 100 by the clip.
    for (int i = 0; i < 12; ++i) dots.push_back(FillOf({5 + i * 8, 5 + (i % 3) * 30, 20, 20}, 255));
    occlusion.Build(dots);
    occlusion.StartBand({0, 0, 100, 100});
    occlusion.Visible(0, {0, 0, 100, 100}, parts);
    EXPECT_LE(parts.size(), 8u);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            bool underDot = false;
            for (std::size_t i = 1; i < dots.size(); ++i)
                underDot = underDot || !PixelRect::Intersect(dots[i].bounds, {x, y, 1, 1}).Empty();
            int times = 0;
            for (const PixelRect& part : parts) times += PixelRect::Intersect(part, {x, y, 1, 1}).Empty() ? 0 : 1;
            // A pixel under a dot may be drawn or left out, but not drawn twice. With no dot over
            // it, it must come exactly once: missing it would leave a hole, and blending the
            // translucent fill twice would change the colour.
            if (underDot)
                ASSERT_LE(times, 1) << x << "," << y;
            else
                ASSERT_EQ(times, 1) << x << "," << y;
        }
}

// Drawn into our own pixels, with what later calls hide left out, a frame is the same to
// the bit as SDL's renderer drawing every call whole.
TEST(Occlusion, AFrameIsExactlyWhatDrawingEveryCallGives) {
    // Declared first, so the root is set before sprites are named and put back after the world is
    // gone.
    TileAndRingFolder pictures;
    EngineContext context;
    World world;
    Canvas& canvas = Canvas::Create("Screen");
    GameObject& root = canvas.GetGameObject();
    // A shade and strips under a board of framed tiles, rings over them, across many bands;
    // the canvas is three times the frame, so a tile of 192 is drawn unscaled.
    Place(root, {0, 0}, {1080, 1920}, "", Color(0.2f, 0.3f, 0.25f, 1));
    Place(root, {0, 0}, {192, 192}, "ring"); // under the shade: it is not a flat colour there
    Place(root, {30, 90}, {1020, 1260}, "", Color(0, 0, 0, 0.3f));
    Place(root, {0, 600}, {1080, 51}, "", Color(0.9f, 0.8f, 0.6f, 1));
    // A step of 198 is 66 frame pixels, so the 64-pixel tiles stand on whole pixels with gaps of
    // 2, through which the shade and the strip show.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x) Place(root, {45 + x * 198.0f, 120 + y * 198.0f}, {192, 192}, "tile");
    for (int i = 0; i < 4; ++i) Place(root, {60 + i * 240.0f, 300 + i * 150.0f}, {192, 192}, "ring");
    Place(root, {120, 1410}, {600, 360}, "tile");
    Place(root, {180, 1500}, {270, 180}, "", Color(1, 0.5f, 0.2f, 0.5f));
    Place(root, {300, 1290}, {192, 192}, "tile", Color(1, 0.7f, 0.7f, 1));

    OffscreenRenderer ours(360, 640);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, Renderer::PixelFormat);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // The inner block ends this renderer before the SDL renderer it draws with is destroyed.
        Renderer everyCall(sdl, true);
        for (int frame = 0; frame < 3; ++frame) { // the second time from baked pictures
            ours.GetRenderer().Invalidate();
            ours.Draw(world);
            everyCall.Invalidate();
            everyCall.DrawWorld(world);
            // SDL gathers draw calls; until the flush the last ones may be missing from the
            // surface.
            SDL_RenderFlush(sdl);
            int differing = 0;
            for (int y = 0; y < 640; ++y)
                for (int x = 0; x < 360; ++x) {
                    Uint32 a = static_cast<const Uint32*>(ours.Surface()->pixels)[y * (ours.Surface()->pitch / 4) + x];
                    Uint32 b = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
                    differing += a != b ? 1 : 0;
                }
            EXPECT_EQ(differing, 0) << "frame " << frame << ", alpha included";
            // Equal pixels alone would also pass with nothing hidden. For each of the 30 tiles, 52
            // rows of 40 columns are counted: a width of 52 holds at least five whole groups of
            // eight wherever it starts. That makes 62400 of the frame's 230400 pixels.
            EXPECT_GT(ours.GetRenderer().LastFrame().hiddenPixels, 30 * 52 * 40) << "frame " << frame;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
