#pragma once

#include "LevelSummary.h"

#include <string>
#include <vector>

namespace Sim {

// The campaign at a glance: per level a bar of its time (played, waited for energy, waited
// for recharges; the median run, with the spread of the runs as a whisker) and a line of
// the share of the time spent waiting.
class SvgChart {
public:
    static std::string Draw(const std::vector<LevelSummary>& levels, int runs, const std::string& title);
    // Throws std::runtime_error naming the file when it cannot be written.
    static void WriteFile(const std::string& path, const std::vector<LevelSummary>& levels, int runs, const std::string& title);
};

} // namespace Sim
