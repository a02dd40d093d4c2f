#pragma once

#include <optional>
#include <string>

namespace Sim {

// The simulator's command line.
struct SimOptions {
    int FirstLevel = 1;
    int LastLevel = 0; // 0: to the campaign's end
    unsigned Seed = 1;
    int Runs = 1;
    int Jobs = 0;          // 0: one per core, at most one per run
    std::string TablesDir; // empty: the game's own tables
    std::string CsvFile;
    std::string SvgFile;
    std::string Title = "Dustlantern campaign: time per level";
    bool Json = false;
    bool AllowAds = false;
    int ReturnEnergy = 10;
    double FrameStep = 0.5;
    bool Quiet = false;
    // Where to write the store as the run leaves it (DIR/progress.db); empty: nowhere.
    std::string SaveTo;
    // Internal: play exactly one run and print it as JSON (the parent starts these).
    bool OneRun = false;

    struct Parsed;
    static Parsed Parse(int argc, const char* const* argv);
    static std::string Usage();
};

// The options, or the exit status and the text to print when the run ends here (--help,
// a bad argument).
struct SimOptions::Parsed {
    std::optional<SimOptions> Options;
    int ExitCode = 0;
    std::string Output;
};

} // namespace Sim
