#include "LevelSummary.h"

#include <algorithm>
#include <map>

namespace Sim {

namespace {

template <typename T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return static_cast<T>((values[middle - 1] + values[middle]) / 2);
}

template <typename T>
T MedianOf(const std::vector<const LevelStats*>& levels, T LevelStats::*member) {
    std::vector<T> values;
    for (const LevelStats* level : levels) values.push_back(level->*member);
    return Median(values);
}

} // namespace

std::vector<LevelSummary> LevelSummary::Summarise(const std::vector<RunResult>& runs) {
    std::map<int, std::vector<const LevelStats*>> byLevel;
    for (const RunResult& run : runs)
        for (const LevelStats& level : run.Levels) byLevel[level.Level].push_back(&level);

    std::vector<LevelSummary> summaries;
    for (const auto& [number, levels] : byLevel) {
        LevelSummary summary;
        summary.Level = number;
        summary.Runs = static_cast<int>(levels.size());
        LevelStats& median = summary.Median;
        median.Level = number;
        for (const LevelStats* level : levels) {
            if (level->Completed)
                ++summary.CompletedRuns;
            else if (summary.StuckReason.empty())
                summary.StuckReason = level->StuckReason;
        }
        median.Completed = summary.CompletedRuns == summary.Runs;
        median.StuckReason = summary.StuckReason;
        for (int LevelStats::*member :
             {&LevelStats::Taps, &LevelStats::Merges, &LevelStats::Claims, &LevelStats::Collects, &LevelStats::Sold,
              &LevelStats::StoredInBackpack, &LevelStats::EnergySpent, &LevelStats::EnergyEarned, &LevelStats::BulletsEarned,
              &LevelStats::BulletsSpent, &LevelStats::CrystalsEarned, &LevelStats::CrystalsSpent, &LevelStats::PlayerLevel,
              &LevelStats::AdsWatched})
            median.*member = MedianOf(levels, member);
        for (double LevelStats::*member : {&LevelStats::SecondsTotal, &LevelStats::SecondsWaitedEnergy,
                                           &LevelStats::SecondsWaitedRecharge, &LevelStats::BoardFullnessPeak})
            median.*member = MedianOf(levels, member);
        auto [low, high] = std::minmax_element(levels.begin(), levels.end(), [](const LevelStats* a, const LevelStats* b) {
            return a->SecondsTotal < b->SecondsTotal;
        });
        summary.SecondsTotalMin = (*low)->SecondsTotal;
        summary.SecondsTotalMax = (*high)->SecondsTotal;
        summaries.push_back(summary);
    }
    return summaries;
}

Engine::Json LevelSummary::ToJson() const {
    Engine::Json json = Sim::ToJson(Median);
    json["runs"] = Runs;
    json["completed_runs"] = CompletedRuns;
    json["seconds_total_min"] = SecondsTotalMin;
    json["seconds_total_max"] = SecondsTotalMax;
    return json;
}

} // namespace Sim
