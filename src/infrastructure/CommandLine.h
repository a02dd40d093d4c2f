#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Infrastructure {

struct LaunchOptions {
    std::string DataDir; // empty: the per-user folder
    bool Headless = false;
    long long Frames = -1; // negative: until quit
    std::string ScreenshotFile;
    std::string ScriptFile;
    bool Verbose = false;
    std::optional<std::uint32_t> Seed;    // empty: a fresh seed each run
    std::optional<long long> KillAtFrame; // crash tests: die in that frame, before its commit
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
