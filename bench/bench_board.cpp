// The board's hot paths: one move on a full board (press, drag, drop, merge, save and
// commit) and one frame of the game screen with a full board. Both are compared with a
// bare SQLite upsert of the same record, measured in the same run.

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/GameStateProgress.h"
#include "data/progress/ProgressLevelUp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "ui/screens/GameScreenBuilder.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using BenchSupport::TempDatabase;

namespace {


const Core::ItemData Pair = Core::ItemDataExtension::ToItemData("weapon_1");
const Core::Vector2Int From{0, 0};
const Core::Vector2Int To{1, 0};

// Every one of the 49 cells holds an item; two equal ones wait to be merged.
Data::GameStateProgress FullBoard() {
    const char* fillers[] = {"food_2", "cloth_3", "weapon_4", "food_5", "cloth_6", "weapon_gd_2", "food_gd_1", "experience_2"};
    std::vector<Core::CellData> cells;
    int n = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            Core::Vector2Int coord{x, y};
            bool pair = coord == From || coord == To;
            cells.emplace_back(coord, pair ? Pair : Core::ItemDataExtension::ToItemData(fillers[n++ % 8]));
        }
    Data::GameStateProgress state;
    state.BoardState = Data::BoardState({7, 7}, cells, {});
    return state;
}

// A whole game over a real SQLite save, started on the game screen with a full board.
class FullBoardGame {
public:
    FullBoardGame() : _database("board"), _store(_database.Path()) {
        Engine::Log::SetDiagnosticsEnabled(false);
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        Data::ProgressLevelUp level;
        level.Level = 7;
        _store.SetString("ProgressLevelUp", Engine::ToJson(level));
        _store.SetString("GameStateProgress", Engine::ToJson(FullBoard()));
        _session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                 Infrastructure::Platform{_store, _clock, _random, _device});
        _session->RunUntilEnteredGameScene();
        GetBoard();
        _session->RunFrames(2);
    }

    Core::Board& GetBoard() {
        auto* state = Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
        return *state->GameScreen().Board;
    }
    Infrastructure::GameSession& Session() { return *_session; }
    std::string SavedGameState() const { return _store.GetString("GameStateProgress"); }

    void Pointer(Engine::InputEvent::Type type, Engine::Vector2 point) { _session->App().Backend().Inject({type, point}); }

    // The move itself: press, drag over four frames, release on the other item.
    void Move() {
        Engine::Vector2 from = UI::GameScreenBuilder::CellCenter(From);
        Engine::Vector2 to = UI::GameScreenBuilder::CellCenter(To);
        Pointer(Engine::InputEvent::Type::PointerMove, from);
        Pointer(Engine::InputEvent::Type::PointerDown, from);
        _session->RunFrames(1);
        for (int step = 1; step <= 4; ++step) {
            Pointer(Engine::InputEvent::Type::PointerMove, Engine::Vector2::Lerp(from, to, step / 4.0f));
            _session->RunFrames(1);
        }
        Pointer(Engine::InputEvent::Type::PointerUp, to);
        _session->RunFrames(1);
    }

    // Back to the pair, outside the measured time: the merge animation ends, the result goes.
    bool Restore() {
        _session->RunFrames(30);
        Core::Board& board = GetBoard();
        Core::Item* merged = board.ItemAt(To);
        if (!merged || board.ItemAt(From)) return false;
        board.Destroy(*merged);
        board.CreateItemWithNoSave(From, Pair);
        board.CreateItemWithNoSave(To, Pair);
        _session->RunFrames(2);
        return true;
    }

private:
    TempDatabase _database;
    Engine::SqliteKeyValueStore _store;
    Engine::ManualClock _clock;
    Engine::StdRandom _random{5};
    Engine::SystemDeviceInfo _device{"bench", "com.dustlantern.bench"};
    std::unique_ptr<Infrastructure::GameSession> _session;
};

void BM_MoveOnFullBoard(benchmark::State& state) {
    FullBoardGame game;
    for (auto _ : state) {
        game.Move();
        state.PauseTiming();
        if (!game.Restore()) {
            state.SkipWithError("the move did not merge");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["record_bytes"] = static_cast<double>(game.SavedGameState().size());
}
BENCHMARK(BM_MoveOnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrameFullBoard(benchmark::State& state) {
    FullBoardGame game;
    for (auto _ : state) game.Session().App().Step();
}
BENCHMARK(BM_GameScreenFrameFullBoard)->Unit(benchmark::kMicrosecond);

// The floor: one upsert of a full board's record into the same table, WAL, synchronous=NORMAL.
void BM_BareSqliteUpsert(benchmark::State& state) {
    BenchSupport::BareSqliteUpsert(state, "board_floor", Engine::ToJson(FullBoard()));
}
BENCHMARK(BM_BareSqliteUpsert)->Unit(benchmark::kMicrosecond);


} // namespace

int main(int argc, char** argv) {
    return BenchSupport::RunWithRatios(argc, argv, {{"BM_MoveOnFullBoard", "BM_BareSqliteUpsert"}, {"BM_GameScreenFrameFullBoard", "BM_BareSqliteUpsert"}});
}
