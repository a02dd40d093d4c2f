#include "engine/anim/AmbientMotion.h"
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

#include "engine/render/Renderer.h"
#include "infrastructure/registry/AllServices.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"

#include "support/BenchSupport.h"
#include "support/FullBoardGame.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

using namespace Engine;
using BenchSupport::FullBoardGame;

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
    offscreen.Draw(world);
    for (auto _ : state) {
        offscreen.GetRenderer().Invalidate();
        offscreen.Draw(world);
    }
    state.SetLabel("one 1080x1920 frame, 7x7 board, counters and order cards");
}

// The floor: clearing and filling the same frame with nothing on it.
void BM_RenderEmptyFrameSoftware(benchmark::State& state) {
    EngineContext context;
    World world;
    Canvas::Create("Screen");
    OffscreenRenderer offscreen(1080, 1920);
    for (auto _ : state) {
        offscreen.GetRenderer().Invalidate();
        offscreen.Draw(world);
    }
}

// The real game, its screens at 1080 x 1920 drawn by the software renderer, a full board.
// A repaint draws every pixel again from the caches (a resize, a screen opening); a frame
// is what each frame of play costs to draw: only what changed since the frame before.
void Repaint(benchmark::State& state, FullBoardGame& game) {
    OffscreenRenderer& offscreen = game.Offscreen();
    for (int i = 0; i < 3; ++i) {
        offscreen.GetRenderer().Invalidate();
        offscreen.Draw(game.World()); // pictures, fonts, strings and sprites are cached
    }
    for (auto _ : state) {
        offscreen.GetRenderer().Invalidate();
        offscreen.Draw(game.World());
    }
    state.counters["commands"] = static_cast<double>(offscreen.GetRenderer().LastFrame().commands);
}

void Frames(benchmark::State& state, FullBoardGame& game) {
    OffscreenRenderer& offscreen = game.Offscreen();
    // As it plays, however many frames the run takes: past ten seconds untouched the idle
    // loops would rest and the frames measured would be a settled screen's.
    game.Session().App().Context().Ambient().SetRestAfter(0);
    for (int i = 0; i < 3; ++i) offscreen.Draw(game.World());
    long long pixels = 0, frames = 0, drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Session().App().Step();
        state.ResumeTiming();
        if (offscreen.Draw(game.World())) ++drawn;
        pixels += offscreen.GetRenderer().LastFrame().dirtyPixels;
        ++frames;
    }
    state.counters["dirty_px_per_frame"] = static_cast<double>(pixels) / std::max(frames, 1ll);
    state.counters["frames_drawn_pct"] = 100.0 * static_cast<double>(drawn) / std::max(frames, 1ll);
}

void BM_GameScreenRepaint(benchmark::State& state) {
    FullBoardGame game;
    Repaint(state, game);
}

void BM_GameScreenFrame(benchmark::State& state) {
    FullBoardGame game;
    Frames(state, game);
}

void BM_LevelMapRepaint(benchmark::State& state) {
    FullBoardGame game(false);
    Repaint(state, game);
}

void BM_LevelMapFrame(benchmark::State& state) {
    FullBoardGame game(false);
    Frames(state, game);
}

// A whole frame once the screen has settled (world step and drawing), as the window runs
// it: nobody has touched the game for longer than the idle loops take to come to rest
// (the longest of them finishes its pass), so nothing should be drawn. The survivors'
// payout still lands every few seconds, idle or not (the bullets are the game's), and its
// counter is drawn: those frames are counted apart, by the balances changing across the
// frame, and every other frame's pixels are what an idle frame draws.
void IdleFrames(benchmark::State& state, FullBoardGame& game) {
    OffscreenRenderer& offscreen = game.Offscreen();
    auto& resources = game.Session().Context().Services().Require<Services::IResourcesStorageService>();
    auto balances = [&resources] {
        return std::array<int, 3>{resources.Value<Services::BulletsProgress>(), resources.Value<Services::EnergyProgress>(),
                                  resources.Value<Services::CrystalsProgress>()};
    };
    game.Session().RunFrames(static_cast<int>((AmbientMotion::DefaultRestAfter + 5) * 60));
    offscreen.Draw(game.World());
    long long idlePixels = 0, idleFrames = 0, idleDrawn = 0, payoutFrames = 0, payoutPixels = 0;
    for (auto _ : state) {
        auto before = balances();
        game.Session().App().Step();
        bool drawn = offscreen.Draw(game.World());
        long long pixels = offscreen.GetRenderer().LastFrame().dirtyPixels;
        if (balances() != before) {
            ++payoutFrames;
            payoutPixels += pixels;
            continue;
        }
        ++idleFrames;
        idlePixels += pixels;
        if (drawn) ++idleDrawn;
    }
    state.counters["dirty_px_per_frame"] = static_cast<double>(idlePixels) / std::max(idleFrames, 1ll);
    state.counters["frames_drawn_pct"] = 100.0 * static_cast<double>(idleDrawn) / std::max(idleFrames, 1ll);
    state.counters["payout_frames"] = static_cast<double>(payoutFrames);
    state.counters["payout_px"] = static_cast<double>(payoutPixels) / std::max(payoutFrames, 1ll);
}

void BM_GameScreenIdleFrame(benchmark::State& state) {
    FullBoardGame game;
    IdleFrames(state, game);
}

void BM_LevelMapIdleFrame(benchmark::State& state) {
    FullBoardGame game(false);
    IdleFrames(state, game);
}
} // namespace

BENCHMARK(BM_RenderGameScreenSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderEmptyFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameScreenRepaint)->Unit(benchmark::kMillisecond);
// Five seconds of play each run (the same frames, however fast they are drawn).
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_LevelMapRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelMapFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_GameScreenIdleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelMapIdleFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    using namespace BenchSupport;
    return RunWithRatios(
        argc, argv, {},
        {{"game_screen_frame", Time("BM_GameScreenFrame"), Fixed(2e-3)},
         {"level_map_frame", Time("BM_LevelMapFrame"), Fixed(2e-3)},
         {"game_screen_repaint", Time("BM_GameScreenRepaint"), Fixed(2e-3)},
         {"level_map_repaint", Time("BM_LevelMapRepaint"), Fixed(2e-3)},
         {"idle_frame", Time("BM_GameScreenIdleFrame"), Fixed(0.5e-3)},
         {"idle_frame_dirty_pixels",
          [](const RatioReporter& r) { return r.Counter("BM_GameScreenIdleFrame", "dirty_px_per_frame"); }, Fixed(0), "px"},
         {"level_map_idle_frame_dirty_pixels",
          [](const RatioReporter& r) { return r.Counter("BM_LevelMapIdleFrame", "dirty_px_per_frame"); }, Fixed(0), "px"}});
}
