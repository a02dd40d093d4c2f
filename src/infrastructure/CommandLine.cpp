#include "infrastructure/CommandLine.h"

#include <charconv>

namespace Infrastructure {

std::string CommandLine::Usage() {
    return "Usage: dustlantern [options]\n"
           "\n"
           "  --data-dir DIR      keep the save (progress.db) in DIR instead of the per-user folder\n"
           "  --headless          run without a window; every frame is 1/60 s of game time, as fast as possible\n"
           "  --frames N          quit after N frames\n"
           "  --screenshot FILE   write the last frame as a PNG picture\n"
           "  --script FILE       play input from a script (see the README)\n"
           "  --seed N            seed the random numbers, so that a scripted run repeats exactly\n"
           "  --verbose           print diagnostic messages\n"
           "  --kill-at-frame N   (crash tests) die by SIGKILL in frame N before its save is committed,\n"
           "                      leaving what was committed in progress.db.committed\n"
           "  --help              print this help and exit\n"
           "  --version           print the version and exit\n";
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    auto fail = [](const std::string& message) {
        return Result{std::nullopt, 1, "dustlantern: " + message + "\n" + "Try 'dustlantern --help'.\n"};
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") return Result{std::nullopt, 0, Usage()};
        if (arg == "--version") return Result{std::nullopt, 0, std::string("dustlantern ") + DUSTLANTERN_VERSION + "\n"};
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--verbose") {
            options.Verbose = true;
        } else if (arg == "--data-dir") {
            if (!value(options.DataDir) || options.DataDir.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--screenshot") {
            if (!value(options.ScreenshotFile) || options.ScreenshotFile.empty()) return fail("--screenshot needs a file name");
        } else if (arg == "--script") {
            if (!value(options.ScriptFile) || options.ScriptFile.empty()) return fail("--script needs a file name");
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) return fail("--frames needs a number");
            long long frames = -1;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
            if (error != std::errc() || end != text.data() + text.size() || frames < 0)
                return fail("--frames needs a whole number of frames, found \"" + text + "\"");
            options.Frames = frames;
        } else if (arg == "--kill-at-frame") {
            std::string text;
            if (!value(text)) return fail("--kill-at-frame needs a number");
            long long frame = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frame);
            if (error != std::errc() || end != text.data() + text.size() || frame < 1)
                return fail("--kill-at-frame needs a frame number from 1, found \"" + text + "\"");
            options.KillAtFrame = frame;
        } else if (arg == "--seed") {
            std::string text;
            if (!value(text)) return fail("--seed needs a number");
            std::uint32_t seed = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size() || text.empty())
                return fail("--seed needs a whole number from 0 to 4294967295, found \"" + text + "\"");
            options.Seed = seed;
        } else {
            return fail("unknown option \"" + arg + "\"");
        }
    }
    return Result{options, 0, {}};
}

} // namespace Infrastructure
