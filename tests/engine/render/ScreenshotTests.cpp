/*
 * Draws small interfaces without a window and judges them by sampled pixels. One test sends a
 * frame through the headless backend into a PNG and reads the file back; the other draws a world
 * with a picture and a font that do not exist and looks for the magenta checker and the log lines.
 * Objects are created without naming a world, so the application, or the context and world, must
 * be set up before them.
 */
#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace Engine;

namespace {
// Colour without alpha, so samples are compared by what is seen.
struct Pixel {
    Uint8 r, g, b;
    // Gives std::set the order it needs to drop repeated colours.
    bool operator<(const Pixel& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

// Reads a pixel of four bytes, so the surface must be in a 32-bit format, and x and y must lie
// inside it, as nothing checks them. SDL_GetRGB decodes by the surface's own format, which spares
// callers the channel order.
Pixel At(SDL_Surface* surface, int x, int y) {
    Uint32 value = static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Pixel p{};
    SDL_GetRGB(value, surface->format, &p.r, &p.g, &p.b);
    return p;
}

// Collects log lines while it lives. The sink holds a pointer to this object, so it must not be
// copied or moved, and the destructor takes the sink out before the vector is gone.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Log::SetSink({}); }
};
} // namespace

TEST(Screenshot, HeadlessFrameIsWrittenAsAPngThatShowsTheInterface) {
    MemoryKeyValueStore store;
    auto owned = std::make_unique<HeadlessBackend>();
    // Taken before the pointer is moved into the application, which owns the backend from then on.
    HeadlessBackend& backend = *owned;
    Application app(std::move(owned), &store);
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& panel = RectTransform::Create("panel", &canvas.GetGameObject());
    panel.Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    panel.GetGameObject().AddComponent<Image>().SetColor(Color::Hex(0xF28C28));
    RectTransform& label = RectTransform::Create("label", &canvas.GetGameObject());
    label.Place({0.5f, 0}, {0, 200}, {1000, 200});
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetText("Dustlantern");
    text.Font = "Title";
    text.FontSize = 150;
    text.TextOutline.enabled = true;
    app.Run(3);

    std::string path = (std::filesystem::temp_directory_path() / "dustlantern_ui_shot.png").string();
    // A picture left by an earlier run must not pass for this one. A missing file is no error
    // here.
    std::filesystem::remove(path);
    ASSERT_TRUE(backend.SaveScreenshot(app.GetWorld(), path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A PNG may load with three bytes a pixel, while At reads four.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 1080);
    EXPECT_EQ(shot->h, 1920);
    // Half of 1080 and half of 1920: the middle of the frame, where the panel's 0xF28C28 has to
    // show.
    Pixel centre = At(shot, 540, 960);
    EXPECT_EQ(centre.r, 0xF2);
    EXPECT_EQ(centre.g, 0x8C);
    Pixel corner = At(shot, 5, 1900);
    EXPECT_EQ(corner.r, 0x1F) << "background";
    // The title row holds both glyph fill and outline: several distinct colours.
    std::set<Pixel> titleColours;
    // Row 200 is the label's distance from the top. Every third pixel from 100 up to 979 is taken,
    // 294 samples in all.
    for (int x = 100; x < 980; x += 3) titleColours.insert(At(shot, x, 200));
    EXPECT_GE(titleColours.size(), 3u);
    SDL_FreeSurface(shot);
}

TEST(Screenshot, MissingPictureAndFontDrawAPlaceholderAndAreLoggedOnce) {
    // In place before the first draw, so that messages about the missing files land in it.
    LogCapture capture;
    EngineContext context;
    World world;
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& rect = RectTransform::Create("missing", &canvas.GetGameObject());
    rect.Place({0, 0}, {0, 0}, {200, 200}, {0, 0});
    rect.GetGameObject().AddComponent<Image>().SetSprite("Nowhere/no_such_picture");
    RectTransform& textRect = RectTransform::Create("text", &canvas.GetGameObject());
    textRect.Place({0, 0}, {300, 0}, {200, 200}, {0, 0});
    Text& text = textRect.GetGameObject().AddComponent<Text>();
    text.Font = "Fonts/NoSuchFont";
    text.SetText("x");

    OffscreenRenderer offscreen(1080, 1920);
    offscreen.Draw(world);
    // The second draw is what tests the "once": a message written on each draw would be counted
    // twice below.
    offscreen.Draw(world);
    // Belongs to the offscreen renderer, so it is read here and not freed.
    SDL_Surface* surface = offscreen.Surface();
    std::set<Pixel> colours;
    // Every fourth pixel from 2 to 198 each way, 50 * 50 samples, all inside the 200 by 200 box at
    // the top left.
    for (int y = 2; y < 200; y += 4)
        for (int x = 2; x < 200; x += 4) colours.insert(At(surface, x, y));
    EXPECT_TRUE(colours.count(Pixel{255, 0, 255})) << "magenta checker";
    // The text's box holds the same checker; sampled over the box, not at one pixel, since
    // how the checker is scaled may smooth any single pixel between its two colours.
    bool textChecker = false;
    for (int y = 2; y < 200; y += 4)
        for (int x = 302; x < 500; x += 4) {
            Pixel p = At(surface, x, y);
            // Accepts magenta darkened by smoothing, but no green, which keeps other bright
            // colours out.
            textChecker = textChecker || (p.r > 200 && p.g == 0 && p.b > 200);
        }
    EXPECT_TRUE(textChecker) << "magenta checker where the text would be";
    int pictureLines = 0, fontLines = 0;
    for (const std::string& line : capture.lines) {
        // Looks for the name only, so the wording of the message may change without breaking the
        // count.
        if (line.find("Nowhere/no_such_picture") != std::string::npos) ++pictureLines;
        if (line.find("Fonts/NoSuchFont") != std::string::npos) ++fontLines;
    }
    EXPECT_EQ(pictureLines, 1);
    EXPECT_EQ(fontLines, 1);
}
