// The data layer's hot paths: reading a table and saving + loading the game state.
// Saving is compared with a bare SQLite upsert of the same bytes, measured in the same
// run, and the ratio is printed at the end.

#include "data/CSVReader.h"
#include "data/progress/GameStateProgress.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/progress/SavedRecordText.h"

#include "engine/json/Json.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

using BenchSupport::TempDatabase;

namespace {

using Core::ItemData;
using Core::ItemType;
using Core::Vector2Int;

// A table shaped like the item and generator tables: IDs, quoted lists with commas,
// escaped quotes, numbers and empty cells.
std::string MakeTable(int rows, int columns) {
    std::mt19937 random(42);
    std::string text;
    for (int column = 0; column < columns; ++column) text += (column ? ",Column" : "Column") + std::to_string(column);
    for (int row = 1; row <= rows; ++row) {
        text += '\n';
        for (int column = 0; column < columns; ++column) {
            if (column) text += ',';
            switch ((row + column) % 5) {
            case 0: text += "weapon_g_" + std::to_string(row % 9 + 1); break;
            case 1: text += "\"food_1;2, cloth_2;1, energy_1;3\""; break;
            case 2: text += "\"Tin can \"\"lantern\"\", dented\""; break;
            case 3: text += std::to_string(random() % 100000); break;
            case 4: break;
            }
        }
    }
    return text;
}

Data::GameStateProgress MakeFullGameState() {
    Data::GameStateProgress state;
    state.Level = 14;
    std::vector<Core::CellData> cells;
    std::vector<Core::CellGeneratorData> generators;
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            int index = y * 7 + x;
            if (index % 10 == 3) {
                cells.emplace_back(Vector2Int(x, y), ItemData(ItemType::Generator, 1 + index % 3, 1 + index % 4, false));
                generators.emplace_back(Vector2Int(x, y), Core::GeneratorProgress(index % 7, 1712345678.25 + index));
            } else if (index % 4 == 0) {
                cells.emplace_back(Vector2Int(x, y));
            } else {
                cells.emplace_back(Vector2Int(x, y), ItemData(ItemType::Standard, 1 + index % 6, 1 + index % 9, index % 11 == 0));
            }
        }
    }
    state.BoardState = Data::BoardState(Vector2Int(7, 7), cells, generators);

    std::vector<Data::MultipleItemsTaskProgress> orders;
    for (int order = 0; order < 4; ++order) {
        std::vector<Data::SingleItemTaskProgress> requirements{
            Data::SingleItemTaskProgress(Core::ItemAmount(ItemData(1 + order % 3, 3 + order), 2)),
            Data::SingleItemTaskProgress(Core::ItemAmount(ItemData(2, 1 + order), 1)),
        };
        requirements[0].SetAmount(1);
        orders.emplace_back("task_14_" + std::to_string(order + 1), requirements);
    }
    orders[0].Complete();
    state.Tasks = Data::AllTasksProgress(orders);

    for (int i = 1; i <= 12; ++i) state.FirstItemAppearRewardsGiven.Add(ItemData(1 + i % 3, i));
    for (int category = 1; category <= 6; ++category) state.MaxSeenItemNumbersStorage.Add(ItemData(category, 5));
    for (int i = 0; i < 3; ++i) state.Gift.Add(ItemData(5, 1));
    state.BackpackProgress = Data::BackpackProgress(6);
    for (int i = 0; i < 5; ++i) state.BackpackProgress.Add(Core::FacadeItemData(ItemData(2, i + 1)));
    state.BackpackProgress.Add(
        Core::FacadeItemData(ItemData(ItemType::Generator, 3, 2, false), Core::GeneratorProgress(3, 1712000000.5)));
    state.CurrentTutorialIndex = 31;
    state.GeneratorRechargeTutorialShown = true;
    state.SecondsInGame = 123456;
    return state;
}

// Holds just the game state, so the save service can run without the tables.
class BenchProgressService final : public Services::IPersistantProgressService {
public:
    bool IsFirstGameLaunch() const override { return false; }
    void SetIsFirstGameLaunch(bool) override {}
    const ProgressMap& AllProgressesDictionary() const override { return _records; }

    Data::GameStateProgress& State() { return _state; }

protected:
    Data::IProgress& FindProgress(std::type_index type) const override {
        if (type != std::type_index(typeid(Data::GameStateProgress))) throw std::out_of_range("type");
        return const_cast<Data::GameStateProgress&>(_state);
    }

private:
    ProgressMap _records;
    Data::GameStateProgress _state = MakeFullGameState();
};

void BM_SplitCsvGrid(benchmark::State& state) {
    std::string table = MakeTable(300, 12);
    for (auto _ : state) {
        Data::CsvGrid grid = Data::CSVReader::SplitCsvGrid(table);
        benchmark::DoNotOptimize(grid);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.size()));
    state.counters["table_bytes"] = static_cast<double>(table.size());
}
BENCHMARK(BM_SplitCsvGrid)->Unit(benchmark::kMicrosecond);

void BM_GameStateToJson(benchmark::State& state) {
    Data::GameStateProgress progress = MakeFullGameState();
    for (auto _ : state) {
        std::string text = Engine::ToJson(progress);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GameStateToJson)->Unit(benchmark::kMicrosecond);

void BM_GameStateFromJson(benchmark::State& state) {
    std::string text = Engine::ToJson(MakeFullGameState());
    for (auto _ : state) {
        auto progress = Engine::FromJson<Data::GameStateProgress>(text);
        benchmark::DoNotOptimize(progress);
    }
}
BENCHMARK(BM_GameStateFromJson)->Unit(benchmark::kMicrosecond);

// The text of a save alone, as the save service makes it before a commit (the buffers of
// the last texts reused, the long members kept): what a save adds to the upsert.
void BM_SavedRecordText(benchmark::State& state) {
    Data::GameStateProgress progress = MakeFullGameState();
    Services::SavedRecordText text;
    text.Point(progress);
    for (auto _ : state) {
        progress.SecondsInGame++;
        auto made = text.Text();
        benchmark::DoNotOptimize(made);
    }
    state.counters["record_bytes"] = static_cast<double>(text.Text()->size());
}
BENCHMARK(BM_SavedRecordText)->Unit(benchmark::kMicrosecond);

// What the game does after a move: write the whole record and commit it.
void BM_SaveGameState(benchmark::State& state) {
    TempDatabase database("save");
    // The store under test; any Engine::IKeyValueStore can be plugged in here.
    auto store = std::make_unique<Engine::SqliteKeyValueStore>(database.Path());
    BenchProgressService progress;
    Services::SaveLoadService saveLoad(progress, *store);
    for (auto _ : state) {
        progress.State().SecondsInGame++;
        saveLoad.Save<Data::GameStateProgress>();
        store->Commit();
    }
}
BENCHMARK(BM_SaveGameState)->Unit(benchmark::kMicrosecond);

// The same, then read it back as start-up does.
void BM_SaveAndLoadGameState(benchmark::State& state) {
    TempDatabase database("store");
    // The store under test; any Engine::IKeyValueStore can be plugged in here.
    auto store = std::make_unique<Engine::SqliteKeyValueStore>(database.Path());
    BenchProgressService progress;
    Services::SaveLoadService saveLoad(progress, *store);
    for (auto _ : state) {
        progress.State().SecondsInGame++;
        saveLoad.Save<Data::GameStateProgress>();
        store->Commit();
        auto loaded = saveLoad.LoadProgress<Data::GameStateProgress>();
        if (!loaded) state.SkipWithError("record did not load back");
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["record_bytes"] = static_cast<double>(Engine::ToJson(progress.State()).size());
}
BENCHMARK(BM_SaveAndLoadGameState)->Unit(benchmark::kMicrosecond);

// A player who hoarded: 10,000 items waiting in the gift box, a record of about 600 KB.
Data::GameStateProgress MakeHoardedGameState() {
    Data::GameStateProgress state = MakeFullGameState();
    for (int i = 0; i < 10000; ++i) state.Gift.Add(ItemData(1 + i % 6, 1 + i % 9));
    return state;
}

void BM_SaveLargeGameState(benchmark::State& state) {
    TempDatabase database("large");
    auto store = std::make_unique<Engine::SqliteKeyValueStore>(database.Path());
    BenchProgressService progress;
    progress.State() = MakeHoardedGameState();
    Services::SaveLoadService saveLoad(progress, *store);
    for (auto _ : state) {
        progress.State().SecondsInGame++;
        saveLoad.Save<Data::GameStateProgress>();
        store->Commit();
    }
    state.counters["record_bytes"] = static_cast<double>(Engine::ToJson(progress.State()).size());
}
BENCHMARK(BM_SaveLargeGameState)->Unit(benchmark::kMillisecond);

void BM_BareSqliteUpsertLarge(benchmark::State& state) {
    BenchSupport::BareSqliteUpsert(state, "large_floor", Engine::ToJson(MakeHoardedGameState()));
}
BENCHMARK(BM_BareSqliteUpsertLarge)->Unit(benchmark::kMillisecond);

// The floor: one upsert of the same bytes into the same table, WAL, synchronous=NORMAL.
void BM_BareSqliteUpsert(benchmark::State& state) {
    BenchSupport::BareSqliteUpsert(state, "floor", Engine::ToJson(MakeFullGameState()));
}
BENCHMARK(BM_BareSqliteUpsert)->Unit(benchmark::kMicrosecond);

// The floors again with the play time's last digit changing at every upsert, as it does
// in the saves above: SQLite then writes a page to the journal, which the floors above
// never do (their bytes never change). Printed as ratios beside the goals.
void BM_BareSqliteUpsertChanging(benchmark::State& state) {
    BenchSupport::BareSqliteUpsert(state, "floor_changing", Engine::ToJson(MakeFullGameState()), true);
}
BENCHMARK(BM_BareSqliteUpsertChanging)->Unit(benchmark::kMicrosecond);

void BM_BareSqliteUpsertLargeChanging(benchmark::State& state) {
    BenchSupport::BareSqliteUpsert(state, "large_floor_changing", Engine::ToJson(MakeHoardedGameState()), true);
}
BENCHMARK(BM_BareSqliteUpsertLargeChanging)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    using namespace BenchSupport;
    return RunWithRatios(argc, argv,
                         {{"BM_SaveGameState", "BM_BareSqliteUpsert"},
                          {"BM_SaveAndLoadGameState", "BM_BareSqliteUpsert"},
                          {"BM_SaveLargeGameState", "BM_BareSqliteUpsertLarge"},
                          {"BM_SaveGameState", "BM_BareSqliteUpsertChanging"},
                          {"BM_SaveLargeGameState", "BM_BareSqliteUpsertLargeChanging"}},
                         // Like with like: each save changes its record (the play time), so each is held
                         // against the upsert of bytes that change as much; the ratios against the floors of
                         // unchanging bytes are printed above.
                         {{"save_game_state", Time("BM_SaveGameState"), Times(1.5, "BM_BareSqliteUpsertChanging")},
                          {"save_600kb_record", Time("BM_SaveLargeGameState"), Times(1.5, "BM_BareSqliteUpsertLargeChanging")}});
}
