#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Infrastructure {

struct LaunchOptions {
    std::string DataDir;      // empty: the per-user folder
    bool Headless = false;
    long long Frames = -1;    // negative: until quit
    std::string ScreenshotFile;
    std::string ScriptFile;
    bool Verbose = false;
    std::optional<std::uint32_t> Seed; // empty: a fresh seed each run
    // Window size in pixels; headless runs draw their screenshots at this size too.
    // Empty: a 540 x 960 window, 1080 x 1920 headless.
    std::optional<std::pair<int, int>> WindowSize;
};

// The game's command line. Parse returns the options, or sets `exitCode` and the text to
// print when the run ends here (--help, --version, a bad argument).
class CommandLine {
public:
    struct Result {
        std::optional<LaunchOptions> Options;
        int ExitCode = 0;
        std::string Output;
    };

    static Result Parse(int argc, const char* const* argv);
    static std::string Usage();
};

} // namespace Infrastructure
