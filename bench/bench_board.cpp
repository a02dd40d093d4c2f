// The board's hot paths: one merging move on a full board (press, drag, drop, merge, every
// save it makes and the commit), the idle frames the move spans, the saves alone, and a
// frame of the game screen with a full board. Compared with a bare SQLite upsert of the
// same record, measured in the same run.

#include "infrastructure/registry/AllServices.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"

#include "support/BenchSupport.h"
#include "support/FullBoardGame.h"

#include <benchmark/benchmark.h>

#include <string>

using BenchSupport::FullBoardGame;

namespace {

void CountWrites(benchmark::State& state, FullBoardGame& game, int moves) {
    for (const auto& [key, writes] : game.Store().Writes())
        state.counters["writes_" + key] = static_cast<double>(writes) / std::max(moves, 1);
}

void BM_MoveOnFullBoard(benchmark::State& state) {
    FullBoardGame game;
    game.Store().Writes().clear();
    int moves = 0;
    for (auto _ : state) {
        game.Move();
        state.PauseTiming();
        ++moves;
        auto writes = game.Store().Writes();
        if (!game.Restore()) {
            state.SkipWithError("the move did not merge");
            break;
        }
        game.Store().Writes() = writes;
        state.ResumeTiming();
    }
    CountWrites(state, game, moves);
    state.counters["record_bytes"] = static_cast<double>(game.SavedGameState().size());
}
BENCHMARK(BM_MoveOnFullBoard)->Unit(benchmark::kMicrosecond);

// The frames a move spans with nothing touched: what the game costs anyway.
void BM_IdleFramesOfAMove(benchmark::State& state) {
    FullBoardGame game;
    for (auto _ : state) game.IdleFrames();
}
BENCHMARK(BM_IdleFramesOfAMove)->Unit(benchmark::kMicrosecond);

// The save path of a move alone: the record written as many times as a move writes it
// (counted on the store during a real move), then committed.
void BM_SavesOfAMove(benchmark::State& state) {
    FullBoardGame game;
    game.Store().Writes().clear();
    game.Move();
    int saves = game.Store().Writes()["GameStateProgress"];
    if (!game.Restore()) state.SkipWithError("the move did not merge");
    auto& saver = game.Session().Context().Services().Require<Services::ISavedLoadService>();
    for (auto _ : state) {
        for (int i = 0; i < saves; ++i) saver.Save<Data::GameStateProgress>();
        game.Store().Commit();
    }
    state.counters["saves"] = saves;
}
BENCHMARK(BM_SavesOfAMove)->Unit(benchmark::kMicrosecond);

// The same with the record changed before each time (its play time), as after a real move:
// the saves above repeat the record the file holds, which the store no longer writes.
void BM_SavesOfAChangedMove(benchmark::State& state) {
    FullBoardGame game;
    game.Store().Writes().clear();
    game.Move();
    int saves = game.Store().Writes()["GameStateProgress"];
    if (!game.Restore()) state.SkipWithError("the move did not merge");
    auto& services = game.Session().Context().Services();
    auto& saver = services.Require<Services::ISavedLoadService>();
    auto& record = services.Require<Services::IPersistantProgressService>().GetProgress<Data::GameStateProgress>();
    for (auto _ : state) {
        record.SecondsInGame++;
        for (int i = 0; i < saves; ++i) saver.Save<Data::GameStateProgress>();
        game.Store().Commit();
    }
    state.counters["saves"] = saves;
}
BENCHMARK(BM_SavesOfAChangedMove)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrameFullBoard(benchmark::State& state) {
    FullBoardGame game;
    for (auto _ : state) game.Session().App().Step();
}
BENCHMARK(BM_GameScreenFrameFullBoard)->Unit(benchmark::kMicrosecond);

// The floor: one upsert of a full board's record into the same table, WAL, synchronous=NORMAL.
void BM_BareSqliteUpsert(benchmark::State& state) {
    BenchSupport::BareSqliteUpsert(state, "board_floor", Engine::ToJson(BenchSupport::FullBoard()));
}
BENCHMARK(BM_BareSqliteUpsert)->Unit(benchmark::kMicrosecond);

// The floor with the record's last digit changing at every upsert: a page goes to the
// journal each time, which the floor above (the same bytes) never writes.
void BM_BareSqliteUpsertChanging(benchmark::State& state) {
    BenchSupport::BareSqliteUpsert(state, "board_floor_changing", Engine::ToJson(BenchSupport::FullBoard()), true);
}
BENCHMARK(BM_BareSqliteUpsertChanging)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    using namespace BenchSupport;
    // The game's own work of a move: the move less its saves and less the idle frames it spans.
    auto gameWork = [](const RatioReporter& r) -> std::optional<double> {
        auto move = r.Seconds("BM_MoveOnFullBoard"), idle = r.Seconds("BM_IdleFramesOfAMove"),
             saves = r.Seconds("BM_SavesOfAChangedMove");
        if (!move || !idle || !saves) return std::nullopt;
        return std::max(0.0, *move - *idle - *saves);
    };
    return RunWithRatios(argc, argv,
                         {{"BM_MoveOnFullBoard", "BM_BareSqliteUpsert"},
                          {"BM_SavesOfAMove", "BM_BareSqliteUpsert"},
                          {"BM_SavesOfAChangedMove", "BM_BareSqliteUpsertChanging"},
                          {"BM_GameScreenFrameFullBoard", "BM_BareSqliteUpsert"}},
                         {{"move_with_saves_vs_upsert", Time("BM_MoveOnFullBoard"), Time("BM_BareSqliteUpsertChanging")},
                          // A move changes its record, so its saves are held against the upsert of bytes
                          // that change as much (the unchanged record's saves, now skipped, are printed above).
                          {"move_save_path", Time("BM_SavesOfAChangedMove"), Times(1.5, "BM_BareSqliteUpsertChanging")},
                          {"move_game_work", gameWork, Fixed(0.3e-3)}});
}
