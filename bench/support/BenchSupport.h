#pragma once

// What the benchmarks share: a throw-away database file, the floor they are measured
// against (one bare SQLite upsert of the same bytes) and a reporter that prints ratios.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace BenchSupport {

class TempDatabase {
public:
    explicit TempDatabase(const std::string& name) {
        _path = std::filesystem::temp_directory_path() / ("dustlantern_bench_" + name + "_" + std::to_string(::getpid()) + ".db");
        Remove();
    }
    ~TempDatabase() { Remove(); }
    std::string Path() const { return _path.string(); }

private:
    void Remove() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_path.string() + suffix);
    }
    std::filesystem::path _path;
};

// One upsert of `text` into the game's table, WAL, synchronous=NORMAL: the store's floor.
inline void BareSqliteUpsert(benchmark::State& state, const std::string& databaseName, const std::string& text) {
    TempDatabase database(databaseName);
    sqlite3* db = nullptr;
    if (sqlite3_open(database.Path().c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open sqlite");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    const std::string key = "GameStateProgress";
    for (auto _ : state) {
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    }
    state.counters["record_bytes"] = static_cast<double>(text.size());
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

// Remembers each benchmark's time per iteration so the ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: a custom reporter does not follow --benchmark_color.
    RatioReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                _perIteration[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    void PrintRatio(const std::string& measured, const std::string& floor) const {
        auto a = _perIteration.find(measured);
        auto b = _perIteration.find(floor);
        if (a == _perIteration.end() || b == _perIteration.end() || b->second <= 0) return;
        std::printf("%s / %s = %.2fx\n", measured.c_str(), floor.c_str(), a->second / b->second);
    }

private:
    std::map<std::string, double> _perIteration;
};

// Runs the registered benchmarks and prints each measured / floor ratio.
inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [measured, floor] : ratios) reporter.PrintRatio(measured, floor);
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchSupport
