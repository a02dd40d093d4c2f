#pragma once

#include "infrastructure/Platform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Infrastructure {

struct LaunchOptions {
    std::string DataDir; // empty: the per-user folder
    bool Headless = false;
    long long Frames = -1; // negative: until quit
    std::string ScreenshotFile;
    std::string ScriptFile;
    bool Verbose = false;
    bool Offline = false; // the network counts as unreachable whatever the system says
    bool Online = false;  // the network counts as reachable whatever the system says
    // The local ad network and test store: --ads, --store, --single-thread.
    StandIns Outside;
    bool Analytics = true;             // --analytics off: no analytics events recorded
    std::string Language;              // stands in for the system's language; empty: the system's
    std::optional<std::uint32_t> Seed; // empty: a fresh seed each run
    // Where a headless run's wall clock starts, in seconds since 1970 of local time;
    // empty: the machine's time at start.
    std::optional<double> ClockStart;
    bool ListTargets = false;
    // After every script command, stop the run when the board on screen and the saved board disagree.
    bool CheckBoard = false;
    bool SkipTutorial = false;
    // Window size in pixels; headless runs draw their screenshots at this size too.
    // Empty: a 540 x 960 window, 1080 x 1920 headless.
    std::optional<std::pair<int, int>> WindowSize;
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
    // "YYYY-MM-DDTHH:MM:SS" from 1970 on as seconds since 1970-01-01T00:00:00, read as a
    // plain date and time (no time zone); nothing for any other text or a date that does
    // not exist.
    static std::optional<double> ParseClock(const std::string& text);
};

} // namespace Infrastructure
