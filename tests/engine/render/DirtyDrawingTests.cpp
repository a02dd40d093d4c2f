/*
 * Checks that redrawing only what changed gives the picture a full drawing gives, and that the
 * steps behind it hold: joined dirty rectangles, baked sprites and folded translucent fills. The
 * scene tests build a small UI in a world, draw it, and check pixels and frame counters against
 * fresh, plain SDL or headless drawings. The smaller tests feed rectangles or draw commands
 * straight to the class concerned. Renderers and caches remember what they saw earlier, so the
 * number and order of draws before a check are part of the test.
 */
#include "engine/app/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/FillFolding.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "PictureFolder.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A picture with soft edges and a hole, written once into a folder of its own.
class BallFolder : public RenderTests::PictureFolder {
public:
    BallFolder() : PictureFolder("dirty") { Write("ball", Ring); }
};

// Plain pointers to objects that live in the scene. ball and tinted belong to the same object, so
// both dangle once it is destroyed.
struct Layout {
    RectTransform* ball = nullptr;
    RectTransform* panel = nullptr;
    Image* tinted = nullptr;
    Image* sliced = nullptr;
    Text* label = nullptr;
    CanvasGroup* group = nullptr;
    GameObject* masked = nullptr;
    Canvas* canvas = nullptr;
};

// Covers several ways of drawing that dirty tracking must follow: a flat translucent fill, sliced,
// tinted and group-faded pictures, outlined text and a masked child. The ball and the faded
// picture lie over the shade, so changing them must also redraw what is beneath.
Layout Build() {
    Layout s;
    s.canvas = &Canvas::Create("Screen");
    GameObject& root = s.canvas->GetGameObject();
    RectTransform& shade = RectTransform::Create("shade", &root);
    shade.Place({0, 0}, {40, 40}, {700, 500}, {0, 0});
    shade.GetGameObject().AddComponent<Image>().SetColor(Color(0, 0, 0, 0.3f));
    s.panel = &RectTransform::Create("panel", &root);
    s.panel->Place({0, 0}, {100, 600}, {400, 300}, {0, 0});
    s.sliced = &s.panel->GetGameObject().AddComponent<Image>();
    s.sliced->SetSprite("ball");
    s.sliced->ImageType = Image::Type::Sliced;
    s.sliced->SliceBorder = {20, 20, 20, 20};
    s.ball = &RectTransform::Create("ball", &root);
    s.ball->Place({0, 0}, {200, 200}, {150, 150}, {0, 0});
    s.tinted = &s.ball->GetGameObject().AddComponent<Image>();
    s.tinted->SetSprite("ball");
    s.tinted->SetColor(Color(1, 0.6f, 0.4f, 1));
    RectTransform& faded = RectTransform::Create("faded", &root);
    faded.Place({0, 0}, {500, 150}, {128, 128}, {0, 0});
    s.group = &faded.GetGameObject().AddComponent<CanvasGroup>();
    faded.GetGameObject().AddComponent<Image>().SetSprite("ball");
    RectTransform& text = RectTransform::Create("label", &root);
    text.Place({0, 0}, {100, 1000}, {800, 120}, {0, 0});
    s.label = &text.GetGameObject().AddComponent<Text>();
    s.label->SetText("Dust 1");
    s.label->FontSize = 60;
    s.label->TextOutline.enabled = true;
    RectTransform& window = RectTransform::Create("window", &root);
    window.Place({0, 0}, {600, 1300}, {300, 200}, {0, 0});
    window.GetGameObject().AddComponent<RectMask>();
    RectTransform& inside = RectTransform::Create("inside", &window.GetGameObject());
    // The square runs from -50 to 200 on both axes while the window starts at 0, so its first 50
    // units on each axis are cut off.
    inside.Place({0, 0}, {-50, -50}, {250, 250}, {0, 0});
    inside.GetGameObject().AddComponent<Image>().SetColor(Color::Hex(0x3A7BD5));
    s.masked = &inside.GetGameObject();
    return s;
}

// Pixels that differ by more than rounding between two drawings of the same frame.
int Mismatches(SDL_Surface* a, SDL_Surface* b) {
    // Both surfaces must have 32 bits a pixel, and b must be at least as large as a, since a's
    // size drives the loops. Pitch is in bytes and may include padding, hence pitch / 4 and not
    // the width.
    int count = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint8 p[4], q[4];
            SDL_GetRGBA(static_cast<Uint32*>(a->pixels)[y * (a->pitch / 4) + x], a->format, &p[0], &p[1], &p[2], &p[3]);
            SDL_GetRGBA(static_cast<Uint32*>(b->pixels)[y * (b->pitch / 4) + x], b->format, &q[0], &q[1], &q[2], &q[3]);
            // Alpha is left out. A channel may differ by up to 8; at 9 the pixel counts, once,
            // however many channels differ.
            for (int c = 0; c < 3; ++c)
                if (std::abs(p[c] - q[c]) > 8) {
                    ++count;
                    break;
                }
        }
    return count;
}

struct Change {
    const char* what;
    std::function<void(Layout&)> apply;
};

} // namespace

// Whatever changes, drawing only what changed gives the picture a fresh drawing gives.
TEST(DirtyDrawing, RedrawingWhatChangedMatchesAWholeFreshDrawing) {
    // Declared first and so destroyed last, after the context and the world.
    BallFolder pictures;
    EngineContext context;
    World world;
    Layout s = Build();
    // Lives through all the changes, so its picture is built up from partial redraws.
    OffscreenRenderer kept(720, 1280);
    kept.Draw(world);
    kept.Draw(world); // sprites seen twice are baked from here on
    // The changes add up, so their order counts: the bar must become Filled before it is emptied a
    // little, the faded object is hidden before it is shown again, and the ball is destroyed last
    // because earlier entries still reach it through the pointers in Layout.
    const Change changes[] = {
        {"move a picture",
         [](Layout& s) {
             s.ball->GetTransform().SetLocalPosition(s.ball->GetTransform().LocalPosition() + Vector2{37, 11});
         }},
        {"retint it", [](Layout& s) { s.tinted->SetColor(Color(0.3f, 1, 0.5f, 0.8f)); }},
        {"scale it",
         [](Layout& s) {
             // Grows the picture from 100 to 160 pixels on screen, so the area to redraw is larger
             // than the one it held.
             s.ball->GetTransform().SetLocalScale({1.6f, 1.6f});
         }},
        {"rotate it", [](Layout& s) { s.ball->GetTransform().SetLocalRotation(30); }},
        {"resize the sliced panel",
         [](Layout& s) {
             s.panel->SetSizeDelta({520, 260});
         }},
        {"fill the sliced panel as a bar",
         [](Layout& s) {
             s.sliced->ImageType = Image::Type::Filled;
             s.sliced->Method = Image::FillMethod::Horizontal;
             s.sliced->SetFillAmount(0.6f);
         }},
        {"empty the bar a little", [](Layout& s) { s.sliced->SetFillAmount(0.45f); }},
        {"change the text", [](Layout& s) { s.label->SetText("Dust 22"); }},
        {"fade the group", [](Layout& s) { s.group->Alpha = 0.4f; }},
        {"hide the faded object", [](Layout& s) { s.group->GetGameObject().SetActive(false); }},
        {"move inside the mask",
         [](Layout& s) {
             // Shifts the square to 40..290 by -10..240: it now fits the 300 units of the window's
             // width, but its height is still cut to 200.
             s.masked->GetTransform().SetLocalPosition(s.masked->GetTransform().LocalPosition() + Vector2{90, 40});
         }},
        {"put the panel in front", [](Layout& s) { s.panel->GetGameObject().SetAsLastSibling(); }},
        {"fill a radial part",
         [](Layout& s) {
             s.tinted->ImageType = Image::Type::Filled;
             s.tinted->Method = Image::FillMethod::Radial360;
             s.tinted->SetFillAmount(0.4f);
         }},
        {"show the faded object again", [](Layout& s) { s.group->GetGameObject().SetActive(true); }},
        {"destroy the picture", [](Layout& s) { GameObject::DestroyImmediate(&s.ball->GetGameObject()); }},
    };
    for (const Change& change : changes) {
        change.apply(s);
        ASSERT_TRUE(kept.Draw(world)) << change.what << ": a change must be drawn";
        // A new renderer has no earlier frame to build on, so its picture serves as the reference.
        OffscreenRenderer fresh(720, 1280);
        fresh.Draw(world);
        EXPECT_EQ(Mismatches(kept.Surface(), fresh.Surface()), 0) << change.what;
        // The fresh renderer drew the same world in between, which must not make the kept one see
        // a change.
        EXPECT_FALSE(kept.Draw(world)) << change.what << ": nothing changed since";
    }
}

TEST(DirtyDrawing, AnUnchangedFrameDrawsNothingAndASmallMoveRedrawsLittle) {
    BallFolder pictures;
    EngineContext context;
    World world;
    Layout s = Build();
    OffscreenRenderer offscreen(720, 1280);
    EXPECT_TRUE(offscreen.Draw(world));
    EXPECT_EQ(offscreen.GetRenderer().LastFrame().dirtyPixels, 720ll * 1280) << "the first frame is drawn whole";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(offscreen.Draw(world));
        EXPECT_EQ(offscreen.GetRenderer().LastFrame().dirtyRects, 0);
    }
    // Within a pixel on screen nothing moves (720 wide: a canvas unit is two thirds of a pixel).
    s.ball->GetTransform().SetLocalPosition(s.ball->GetTransform().LocalPosition() + Vector2{0.1f, 0});
    EXPECT_FALSE(offscreen.Draw(world));
    s.ball->GetTransform().SetLocalPosition(s.ball->GetTransform().LocalPosition() + Vector2{12, 0});
    EXPECT_TRUE(offscreen.Draw(world));
    const Renderer::FrameStats& frame = offscreen.GetRenderer().LastFrame();
    // The ball moved by 12 units, which is 8 pixels. The limit below is 25088 pixels, under 3
    // percent of the frame's 921600.
    EXPECT_GE(frame.dirtyRects, 1);
    // The ball is 100 pixels wide here: its old and new places, and no more than a margin.
    EXPECT_LT(frame.dirtyPixels, 2 * 112ll * 112);
    // A change of the background colour reaches every pixel.
    offscreen.GetRenderer().Background = Color::Hex(0x203040);
    EXPECT_TRUE(offscreen.Draw(world));
    EXPECT_EQ(offscreen.GetRenderer().LastFrame().dirtyPixels, 720ll * 1280);
    // Nothing in the scene changes here; invalidating alone must force a drawing.
    offscreen.GetRenderer().Invalidate();
    EXPECT_TRUE(offscreen.Draw(world));
}

TEST(DirtyRegion, JoinsOverlappingAndNearRectanglesAndKeepsFarOnesApart) {
    struct Case {
        const char* what;
        std::vector<PixelRect> added;
        std::size_t rects;
        long long area;
    };
    // Areas are those of the joined rectangles, so they can exceed what was added: two overlapping
    // 100 by 100 squares become their bounding box from 0 to 150, 22500 pixels, though they cover
    // only 17500. Rectangles that merely touch are joined too. One that lies outside the bounds,
    // or is empty to begin with, adds nothing.
    const Case cases[] = {
        {"overlapping", {{0, 0, 100, 100}, {50, 50, 100, 100}}, 1, 150ll * 150},
        {"side by side", {{0, 0, 100, 100}, {100, 0, 100, 100}}, 1, 200ll * 100},
        {"far apart", {{0, 0, 10, 10}, {500, 500, 10, 10}}, 2, 200},
        {"inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 1, 10000},
        {"cut to the bounds", {{-50, -50, 100, 100}}, 1, 2500},
        {"outside the bounds", {{2000, 2000, 10, 10}}, 0, 0},
        {"empty", {{5, 5, 0, 10}}, 0, 0},
    };
    for (const Case& c : cases) {
        DirtyRegion region;
        region.SetBounds({0, 0, 1000, 1000});
        for (const PixelRect& rect : c.added) region.Add(rect);
        EXPECT_EQ(region.Rects().size(), c.rects) << c.what;
        EXPECT_EQ(region.Area(), c.area) << c.what;
    }
    DirtyRegion few(4);
    few.SetBounds({0, 0, 1000, 1000});
    // Ten 5 by 5 squares, 95 apart in x and alternating between y 0 and y 900: far more than the
    // limit of 4 can keep apart.
    for (int i = 0; i < 10; ++i) few.Add({i * 95, (i % 2) * 900, 5, 5});
    EXPECT_LE(few.Rects().size(), 4u) << "past the limit the closest rectangles are joined";
    // Joining may cover more than was added but must lose nothing: each square has to lie whole,
    // all 25 pixels, inside a single rectangle.
    for (int i = 0; i < 10; ++i) {
        bool covered = false;
        for (const PixelRect& rect : few.Rects())
            covered = covered || PixelRect::Intersect(rect, {i * 95, (i % 2) * 900, 5, 5}).Area() == 25;
        EXPECT_TRUE(covered) << "rectangle " << i << " is still covered";
    }
}

// A run is baked the second time it is drawn; size, tint, filtering and slicing each make
// their own entry.
TEST(SpriteCache, BakesWhatIsDrawnAgainKeyedBySizeTintFilteringAndSlices) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
    {
        // The cache sits in an inner scope so that it is gone before the texture and the renderer
        // it works with.
        SpriteCache cache(sdl);
        // Builds a copy w wide and w high, with its top at y 10. Owner and texture id stay fixed,
        // so commands differ only in what the arguments change.
        auto copy = [&](float x, float w, SDL_Color color, int part = 0, SDL_Rect source = {0, 0, 32, 32}) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Copy;
            c.owner = &cache;
            c.part = part;
            c.texture = texture;
            c.textureId = 7;
            c.hasSource = true;
            c.source = source;
            c.target = {x, 10, w, w};
            c.color = color;
            c.clip = {0, 0, 256, 256};
            return c;
        };
        const SDL_Color white{255, 255, 255, 255}, red{255, 0, 0, 255};
        std::vector<DrawCommand> frame{copy(10, 64, white)};
        cache.Apply(frame);
        EXPECT_EQ(frame[0].baked, nullptr) << "seen once: drawn directly";
        cache.Apply(frame);
        EXPECT_NE(frame[0].baked, nullptr) << "seen again: baked";
        EXPECT_EQ(frame[0].bakedRect, (PixelRect{10, 10, 64, 64}));
        std::vector<DrawCommand> moved{copy(110.5f, 64, white)};
        cache.Apply(moved);
        EXPECT_EQ(moved[0].baked, frame[0].baked) << "the place on screen is not part of the key";
        DrawCommand filtered = copy(10, 64, white);
        filtered.filtered = true;
        // Each variant is applied just once. If the key ignored the difference, the bake made
        // above would be handed out at once.
        for (auto other : {copy(10, 65, white), copy(10, 64, red), copy(10, 64, white, 0, {0, 0, 16, 32}), filtered}) {
            std::vector<DrawCommand> changed{other};
            cache.Apply(changed);
            EXPECT_EQ(changed[0].baked, nullptr) << "a new size, tint, source or filtering is a new entry";
        }
        // Here 32 source pixels go onto 32, opaque and untinted, so even the second sight makes no
        // bake.
        std::vector<DrawCommand> unscaled{copy(10, 32, white)};
        cache.Apply(unscaled);
        cache.Apply(unscaled);
        EXPECT_EQ(unscaled[0].baked, nullptr) << "a plain copy gains nothing from baking";
        // Two pieces of one run, told apart by their part number: each is 20 pixels square, at x
        // 10 and x 30, so together they span 10 to 50 and one bake of 40 by 20 holds both.
        std::vector<DrawCommand> slices{copy(10, 20, white, 0, {0, 0, 8, 8}), copy(30, 20, white, 1, {8, 0, 16, 8})};
        cache.Apply(slices);
        cache.Apply(slices);
        EXPECT_NE(slices[0].baked, nullptr);
        EXPECT_TRUE(slices[1].skip) << "the run's other pieces are in the first one's picture";
        EXPECT_EQ(slices[0].bakedRect, (PixelRect{10, 10, 40, 20}));
    }
    // The texture goes before its renderer, which would otherwise free it first, and the target
    // surface goes after the renderer that draws into it.
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

// Translucent fills over a plain background are drawn as opaque fills of the colours they
// make: the picture is the one SDL's own blending gives, to the last bit.
TEST(FillFolding, FoldedFillsGiveExactlyWhatBlendingGives) {
    EngineContext context;
    World world;
    Canvas& canvas = Canvas::Create("Screen");
    struct Box {
        PixelRect rect;
        SDL_Color color;
    };
    const Box boxes[] = {
        {{0, 0, 360, 640}, {40, 60, 50, 255}}, // the plain background
        {{0, 0, 360, 60}, {0, 0, 0, 18}},      // overlapping vignette strips
        {{0, 0, 40, 640}, {0, 0, 0, 18}},
        {{0, 0, 360, 90}, {0, 0, 0, 18}},
        {{100, 100, 200, 300}, {255, 200, 80, 140}}, // a tinted pane
        {{150, 50, 100, 400}, {10, 10, 10, 71}},     // a shade across both
    };
    // 360 x 640 is a third of the canvas: canvas units of three pixels.
    for (const Box& box : boxes) {
        RectTransform& rect = RectTransform::Create("box", &canvas.GetGameObject());
        // Multiplying by three turns pixels into canvas units, so each box lands on whole pixels
        // and no edge needs rounding.
        rect.Place({0, 0}, {box.rect.x * 3.0f, box.rect.y * 3.0f}, {box.rect.w * 3.0f, box.rect.h * 3.0f}, {0, 0});
        // The bytes divided by 255 must come back as the same bytes, or the exact comparison below
        // fails.
        rect.GetGameObject().AddComponent<Image>().SetColor(
            Color(box.color.r / 255.0f, box.color.g / 255.0f, box.color.b / 255.0f, box.color.a / 255.0f));
    }
    OffscreenRenderer offscreen(360, 640);
    offscreen.Draw(world);

    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
    // A new SDL renderer overwrites by default; without this the alpha would not be blended.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    // Keeps the order in which the siblings were created, since the result of blending depends on
    // it and each step rounds.
    for (const Box& box : boxes) {
        SDL_Rect rect{box.rect.x, box.rect.y, box.rect.w, box.rect.h};
        SDL_SetRenderDrawColor(sdl, box.color.r, box.color.g, box.color.b, box.color.a);
        SDL_RenderFillRect(sdl, &rect);
    }
    // SDL may hold draw calls in a queue; the surface is sure to have the pixels only after the
    // flush.
    SDL_RenderFlush(sdl);
    // Unlike Mismatches this allows no tolerance: one step in one colour channel counts the pixel.
    int differing = 0;
    SDL_Surface* drawn = offscreen.Surface();
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 360; ++x) {
            Uint8 a[4], b[4];
            SDL_GetRGBA(static_cast<Uint32*>(drawn->pixels)[y * (drawn->pitch / 4) + x], drawn->format, &a[0], &a[1], &a[2],
                        &a[3]);
            SDL_GetRGBA(static_cast<Uint32*>(expected->pixels)[y * (expected->pitch / 4) + x], expected->format, &b[0], &b[1],
                        &b[2], &b[3]);
            if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) ++differing;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(offscreen.GetRenderer().LastFrame().foldedFills, 5) << "every translucent box lies over flat colours";
    SDL_Color under{200, 100, 50, 255};
    // Alpha 18 leaves 237 of 255: 237 * 200 is 47400, and 47400 / 255 is about 185.9, so rounding
    // to the nearest would give 186.
    SDL_Color blended = FillFolding::Blend(under, {0, 0, 0, 18});
    EXPECT_EQ(blended.r, 185) << "237 * 200 / 255, rounded down as SDL does";
    EXPECT_EQ(blended.a, 255);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(expected);
}

namespace {
// The colour channels of every pixel of a renderer's output.
std::vector<Uint32> OutputPixels(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    // Rows are packed, width * 4 bytes each, to match the vector. The alpha byte is cleared below
    // so that only colours are compared.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    for (Uint32& p : pixels) p &= 0x00FFFFFF;
    return pixels;
}

// Takes the pixels as stored, without conversion, so the surface must keep red, green and blue
// where ARGB8888 does to be comparable with OutputPixels.
std::vector<Uint32> SurfacePixels(SDL_Surface* surface) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            pixels.push_back(static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0x00FFFFFF);
    return pixels;
}

int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    // The callers expect 0, so -1 makes a difference in size fail instead of passing as equal.
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i] ? 1 : 0;
    return count;
}
} // namespace

// A window drawn by SDL's software renderer keeps its frame in a surface of our own and
// shows what changed: the window holds exactly what a headless drawing of the same frames
// holds, as it changes and after the window grows and shrinks.
TEST(DirtyDrawing, ASoftwareWindowShowsExactlyWhatAHeadlessDrawingHolds) {
    // The dummy driver needs no display; it must be chosen before the video subsystem starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        BallFolder pictures;
        EngineContext context;
        World world;
        Layout s = Build();
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, 360, 640, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        {
            // The inner scope ends the Renderer before the SDL renderer it draws with is
            // destroyed.
            Renderer renderer(sdl);
            auto shown = [&] {
                // The pixels are read before presenting, because SDL leaves the back buffer
                // undefined afterwards. The output size is asked for each time because the window
                // is resized below.
                renderer.CopyFrameToOutput();
                int w = 0, h = 0;
                SDL_GetRendererOutputSize(sdl, &w, &h);
                std::vector<Uint32> pixels = OutputPixels(sdl, w, h);
                SDL_RenderPresent(sdl);
                return pixels;
            };
            // The same frames, drawn headless as they come (only what changed each time).
            OffscreenRenderer kept(360, 640);
            auto step = [&](const char* what) {
                // Both must also agree on whether there was anything to draw.
                EXPECT_EQ(renderer.DrawWorld(world), kept.Draw(world)) << what;
                EXPECT_EQ(Differing(shown(), SurfacePixels(kept.Surface())), 0) << what;
            };
            step("the first frame");
            step("the same frame again: nothing drawn, the same shown");
            s.ball->GetTransform().SetLocalPosition(s.ball->GetTransform().LocalPosition() + Vector2{37, 11});
            s.label->SetText("Dust 22");
            step("a moved picture and a new text");
            s.group->Alpha = 0.4f;
            step("a faded group");
            // A new size draws everything again (the second time from kept pictures).
            for (Vector2 size : {Vector2{540, 960}, Vector2{300, 500}}) {
                // 540 by 960 is one and a half times the first size in the same shape; 300 by 500
                // is smaller and slightly wider in proportion.
                SDL_SetWindowSize(window, static_cast<int>(size.x), static_cast<int>(size.y));
                renderer.DrawWorld(world);
                renderer.Invalidate();
                renderer.DrawWorld(world);
                // Goes through the same sequence of draw, invalidate and draw, so both sides have
                // seen the scene equally often when they are compared exactly.
                OffscreenRenderer headless(static_cast<int>(size.x), static_cast<int>(size.y));
                headless.Draw(world);
                headless.GetRenderer().Invalidate();
                headless.Draw(world);
                EXPECT_EQ(Differing(shown(), SurfacePixels(headless.Surface())), 0)
                    << "the window at " << size.x << "x" << size.y;
            }
        }
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
