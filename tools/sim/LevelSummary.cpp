/*
 * Groups the levels of many runs by level number and reduces each group to one summary, in
 * ascending order of level. Summarise picks one real run's numbers as the median and then
 * overwrites its outcome with that of the whole group; ToJson writes that median and adds the
 * counts and the spread.
 */
#include "LevelSummary.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Sim {

std::vector<LevelSummary> LevelSummary::Summarise(const std::vector<RunResult>& runs) {
    // The pointers refer into runs, which outlives them here.
    std::map<int, std::vector<const LevelStats*>> byLevel;
    for (const RunResult& run : runs)
        for (const LevelStats& level : run.Levels) byLevel[level.Level].push_back(&level);

    std::vector<LevelSummary> summaries;
    for (const auto& [number, levels] : byLevel) {
        LevelSummary summary;
        summary.Level = number;
        summary.Runs = static_cast<int>(levels.size());
        // The run in the middle by the level's time stands for all: its numbers fit together.
        std::vector<const LevelStats*> byTime = levels;
        // Sorts a copy, so levels stays in run order for the stuck reason below. Equal times keep
        // run order too, which makes the choice repeatable.
        std::stable_sort(byTime.begin(), byTime.end(),
                         [](const LevelStats* a, const LevelStats* b) { return a->SecondsTotal < b->SecondsTotal; });
        // Four runs give index 1, five give index 2.
        summary.Median = *byTime[(byTime.size() - 1) / 2];
        for (const LevelStats* level : levels) {
            if (level->Completed)
                ++summary.CompletedRuns;
            else if (summary.StuckReason.empty())
                summary.StuckReason = level->StuckReason;
        }
        // The median run may have won a level where another got stuck.
        summary.Median.Completed = summary.CompletedRuns == summary.Runs;
        summary.Median.StuckReason = summary.StuckReason;
        summary.SecondsTotalMin = byTime.front()->SecondsTotal;
        summary.SecondsTotalMax = byTime.back()->SecondsTotal;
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
