#pragma once

// What the benchmarks share: a throw-away database file, the floor they are measured
// against (one bare SQLite upsert of the same bytes) and a reporter that prints ratios.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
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
// The same bytes every time, so SQLite finds each page unchanged and writes none to the
// journal; with `changing`, the last digit differs at every upsert (as a record's play
// time does), so one page goes to the journal each time as a real save's does.
inline void BareSqliteUpsert(benchmark::State& state, const std::string& databaseName, std::string text, bool changing = false) {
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
    std::size_t digit = text.size() >= 2 ? text.size() - 2 : 0;
    int turn = 0;
    for (auto _ : state) {
        if (changing) text[digit] = static_cast<char>('0' + turn++ % 10);
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    }
    state.counters["record_bytes"] = static_cast<double>(text.size());
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

// Remembers each benchmark's time per iteration (the median of the repetitions when
// there are several) so that ratios and goals can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: a custom reporter does not follow --benchmark_color.
    RatioReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations <= 0) continue;
            double perIteration = run.GetAdjustedCPUTime() / ToSeconds(run.time_unit);
            double realPerIteration = run.GetAdjustedRealTime() / ToSeconds(run.time_unit);
            std::string name = run.run_name.function_name;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && (run.run_type != Run::RT_Iteration || _median.count(name))) continue;
            if (median) _median.insert(name);
            _cpu[name] = perIteration;
            _real[name] = realPerIteration;
            for (const auto& [counter, value] : run.counters) _counters[name + "/" + counter] = value.value;
        }
    }

    // Seconds of processor time per iteration, or none when the benchmark did not run.
    std::optional<double> Seconds(const std::string& name) const { return Find(_cpu, name); }
    std::optional<double> RealSeconds(const std::string& name) const { return Find(_real, name); }
    std::optional<double> Counter(const std::string& name, const std::string& counter) const {
        return Find(_counters, name + "/" + counter);
    }

    void PrintRatio(const std::string& measured, const std::string& floor) const {
        auto a = Seconds(measured);
        auto b = Seconds(floor);
        if (!a || !b || *b <= 0) return;
        std::printf("%s / %s = %.2fx\n", measured.c_str(), floor.c_str(), *a / *b);
    }

private:
    static double ToSeconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1e9;
        case benchmark::kMicrosecond: return 1e6;
        case benchmark::kMillisecond: return 1e3;
        default: return 1;
        }
    }
    static std::optional<double> Find(const std::map<std::string, double>& values, const std::string& name) {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, double> _cpu;
    std::map<std::string, double> _real;
    std::map<std::string, double> _counters;
    std::set<std::string> _median;
};

// A figure and the goal it is held to, both in seconds, worked out from the results of the
// same run; printed as "GOAL name: measured vs goal = ratio x" (below 1: met).
struct Goal {
    using Figure = std::function<std::optional<double>(const RatioReporter&)>;
    Goal(std::string name_, Figure measured_, Figure goal_, std::string unit_ = {})
        : name(std::move(name_)), measured(std::move(measured_)), goal(std::move(goal_)), unit(std::move(unit_)) {}
    std::string name;
    Figure measured;
    Figure goal;
    // What the figures are, when they are not seconds (a count of pixels, of bytes).
    std::string unit;
};

inline std::string FormatFigure(double value, const std::string& unit) {
    char text[64];
    if (!unit.empty())
        std::snprintf(text, sizeof text, "%.0f %s", value, unit.c_str());
    else if (value >= 1)
        std::snprintf(text, sizeof text, "%.3f s", value);
    else if (value >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", value * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", value * 1e6);
    return text;
}

inline void PrintGoal(const RatioReporter& reporter, const Goal& goal) {
    auto measured = goal.measured(reporter);
    auto target = goal.goal(reporter);
    if (!measured || !target) {
        std::printf("GOAL %s: not measured\n", goal.name.c_str());
        return;
    }
    std::string ratio;
    if (*target > 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", *measured / *target);
        ratio = text;
    } else {
        ratio = *measured > 0 ? "inf" : "0.00"; // a goal of nothing: met only by nothing
    }
    std::printf("GOAL %s: %s vs %s = %sx\n", goal.name.c_str(), FormatFigure(*measured, goal.unit).c_str(),
                FormatFigure(*target, goal.unit).c_str(), ratio.c_str());
}

// A fixed goal in seconds.
inline std::function<std::optional<double>(const RatioReporter&)> Fixed(double seconds) {
    return [seconds](const RatioReporter&) { return std::optional<double>(seconds); };
}
// A benchmark's processor time per iteration.
inline std::function<std::optional<double>(const RatioReporter&)> Time(const std::string& name) {
    return [name](const RatioReporter& r) { return r.Seconds(name); };
}
// `factor` times a benchmark's processor time per iteration.
inline std::function<std::optional<double>(const RatioReporter&)> Times(double factor, const std::string& name) {
    return [factor, name](const RatioReporter& r) -> std::optional<double> {
        auto t = r.Seconds(name);
        if (!t) return std::nullopt;
        return factor * *t;
    };
}

// Runs the registered benchmarks, then prints each measured / floor ratio and each goal.
inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& ratios,
                         const std::vector<Goal>& goals = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    for (const auto& [measured, floor] : ratios) reporter.PrintRatio(measured, floor);
    for (const Goal& goal : goals) PrintGoal(reporter, goal);
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchSupport
