#include "engine/app/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Engine;

namespace {
// A screen as busy as the game screen: a 7 x 7 board of cells with item pictures and
// level badges, a bar of counters and a strip of order cards.
void BuildScreen(int columns, int rows) {
    Canvas& canvas = Canvas::Create("Screen");
    RectTransform& board = RectTransform::Create("board", &canvas.GetGameObject());
    board.Place({0.5f, 0}, {0, 650}, {980, 980}, {0.5f, 0});
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            RectTransform& cell = RectTransform::Create("cell", &board.GetGameObject());
            cell.Place({0, 0}, {x * 140.0f, y * 140.0f}, {136, 136}, {0, 0});
            cell.GetGameObject().AddComponent<Image>().SetColor(Color::Hex((x + y) % 2 ? 0x6F8F5E : 0x7E9E6A));
            RectTransform& item = RectTransform::Create("item", &cell.GetGameObject());
            item.Place({0.5f, 0.5f}, {0, 0}, {112, 112});
            Image& picture = item.GetGameObject().AddComponent<Image>();
            picture.SetSprite("Category_" + std::to_string(1 + (x + y) % 3) + "/item_" + std::to_string(1 + x));
            picture.PreserveAspect = true;
            RectTransform& badge = RectTransform::Create("badge", &cell.GetGameObject());
            badge.Place({1, 1}, {-6, -6}, {44, 44}, {1, 1});
            Text& level = badge.GetGameObject().AddComponent<Text>();
            level.Font = "Title";
            level.FontSize = 40;
            level.SetText(std::to_string(1 + x));
            level.TextOutline.enabled = true;
        }
    for (int i = 0; i < 8; ++i) {
        RectTransform& counter = RectTransform::Create("counter", &canvas.GetGameObject());
        counter.Place({0, 0}, {20 + i * 130.0f, 20}, {120, 70}, {0, 0});
        counter.GetGameObject().AddComponent<Image>().SetColor(Color::Hex(0xF2E6C9));
        RectTransform& label = RectTransform::Create("label", &counter.GetGameObject());
        label.Stretch();
        Text& text = label.GetGameObject().AddComponent<Text>();
        text.SetText(std::to_string(100 * i + 7));
        text.Font = "Title";
        text.FontSize = 48;
        text.TextShadow.enabled = true;
    }
    for (int i = 0; i < 4; ++i) {
        RectTransform& card = RectTransform::Create("order", &canvas.GetGameObject());
        card.Place({0, 0}, {20 + i * 260.0f, 480}, {250, 160}, {0, 0});
        card.GetGameObject().AddComponent<Image>().SetColor(Color::Hex(0xF2E6C9));
        RectTransform& label = RectTransform::Create("label", &card.GetGameObject());
        label.Stretch();
        Text& text = label.GetGameObject().AddComponent<Text>();
        text.SetText("Bring two bandages and a lantern");
        text.FontSize = 34;
        text.SetColor(Color::Hex(0x5B4632));
    }
}

void BM_RenderGameScreenSoftware(benchmark::State& state) {
    // Built without the art, the pictures are placeholders: the same work per frame.
    Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    Log::SetSink([](LogLevel, const std::string&) {});
    EngineContext context;
    World world;
    BuildScreen(7, 7);
    OffscreenRenderer offscreen(1080, 1920);
    offscreen.Draw(world); // pictures, fonts and strings load once
    for (auto _ : state) offscreen.Draw(world);
    state.SetLabel("one 1080x1920 frame, 7x7 board, counters and order cards");
}

// The floor: clearing and filling the same frame with nothing on it.
void BM_RenderEmptyFrameSoftware(benchmark::State& state) {
    EngineContext context;
    World world;
    Canvas::Create("Screen");
    OffscreenRenderer offscreen(1080, 1920);
    for (auto _ : state) offscreen.Draw(world);
}
} // namespace

BENCHMARK(BM_RenderGameScreenSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderEmptyFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
