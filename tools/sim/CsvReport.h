#pragma once

#include "LevelStats.h"

#include <ostream>
#include <vector>

namespace Sim {

// One row per run and level, for spreadsheets.
class CsvReport {
public:
    static void Write(std::ostream& out, const std::vector<RunResult>& runs);
    // Throws std::runtime_error naming the file when it cannot be written.
    static void WriteFile(const std::string& path, const std::vector<RunResult>& runs);
};

} // namespace Sim
