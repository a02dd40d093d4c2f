#pragma once

#include "LevelStats.h"

#include <vector>

namespace Sim {

// One level over every run that reached it: the median run (by the level's time; the
// faster of the two middle ones for an even count), and the spread of its time.
struct LevelSummary {
    int Level = 0;
    int Runs = 0;          // runs that reached the level
    int CompletedRuns = 0; // runs that won it
    LevelStats Median;     // the median run's numbers; completed only when every run won it
    double SecondsTotalMin = 0;
    double SecondsTotalMax = 0;
    std::string StuckReason; // the first stuck run's, if any

    double WaitingShare() const { return Median.SecondsTotal > 0 ? Median.SecondsWaited() / Median.SecondsTotal : 0; }

    static std::vector<LevelSummary> Summarise(const std::vector<RunResult>& runs);
    Engine::Json ToJson() const;
};

} // namespace Sim
