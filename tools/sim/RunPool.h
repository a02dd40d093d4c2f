#pragma once

#include "LevelStats.h"

#include <string>
#include <vector>

namespace Sim {

// Several runs side by side. The game keeps its services and engine state per process, so
// each run is a child process of this program (`--one-run`) that prints its result as
// JSON; up to `jobs` of them run at once.
class RunPool {
public:
    // `program` is this executable; `arguments` are passed to every child after
    // "--one-run --seed S". Throws std::runtime_error naming the seed when a child fails.
    static std::vector<RunResult> RunAll(const std::string& program, const std::vector<std::string>& arguments,
                                         unsigned firstSeed, int runs, int jobs);
};

} // namespace Sim
