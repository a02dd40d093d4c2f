// Start-up cost of the tables: reading every shipped table from memory and from disk.

#include "data/CSVReader.h"
#include "services/staticdata/DirectoryTableTextLoader.h"
#include "services/staticdata/StaticDataProvider.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

// A table the provider asks for must be listed here, or the in-memory benchmark has no text to
// give it.
const char* const TableNames[] = {
    "InitialCells",     "Tasks",           "Generators",          "ItemConfigs", "LevelUp", "GameLevels",
    "CharacterConfigs", "PurchaseConfigs", "BuyBulletsConfigsDB", "Backpack"};

std::map<std::string, std::string> ShippedTexts() {
    std::map<std::string, std::string> texts;
    Services::DirectoryTableTextLoader loader(DUSTLANTERN_RESOURCES_DIR);
    // A table without a text makes `value()` throw, so the run stops instead of measuring fewer
    // bytes.
    for (const char* name : TableNames) texts[name] = loader(name).value();
    return texts;
}

double TotalBytes(const std::map<std::string, std::string>& texts) {
    double bytes = 0;
    for (const auto& [name, text] : texts) bytes += static_cast<double>(text.size());
    return bytes;
}

// The floor: splitting the same texts into grids, no table rules.
void BM_SplitShippedTablesIntoGrids(benchmark::State& state) {
    // Read before the timed loop, which keeps file access out of the figure; one iteration splits
    // every text once.
    auto texts = ShippedTexts();
    for (auto _ : state) {
        for (const auto& [name, text] : texts) benchmark::DoNotOptimize(Data::CSVReader::SplitCsvGrid(text));
    }
    state.counters["bytes"] = TotalBytes(texts);
    // The library wants the bytes of the whole run, not of one iteration: 3 iterations over 1000
    // bytes give 3000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes(texts)));
}
BENCHMARK(BM_SplitShippedTablesIntoGrids);

void BM_LoadShippedTablesFromMemory(benchmark::State& state) {
    auto texts = ShippedTexts();
    // Holds `texts` by reference, so the map must outlive the loader. Handing out a text copies
    // it, and that copy is part of the measured time.
    Services::TableTextLoader loader = [&texts](const std::string& name) -> std::optional<std::string> { return texts.at(name); };
    for (auto _ : state) benchmark::DoNotOptimize(Services::StaticDataProvider(loader));
    state.counters["bytes"] = TotalBytes(texts);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes(texts)));
}
BENCHMARK(BM_LoadShippedTablesFromMemory);

void BM_LoadShippedTablesFromDisk(benchmark::State& state) {
    for (auto _ : state) {
        // The loader is built inside the loop too, so its construction counts in every iteration.
        benchmark::DoNotOptimize(Services::StaticDataProvider(Services::DirectoryTableTextLoader(DUSTLANTERN_RESOURCES_DIR)));
    }
}
BENCHMARK(BM_LoadShippedTablesFromDisk);

} // namespace

BENCHMARK_MAIN();
