/*
 * Turns the program's arguments into LaunchOptions, or into a text and exit status when the run
 * should end at once. Parse walks the arguments once from left to right, filling one options
 * object and returning at the first bad argument or request for information. Options that depend
 * on each other are compared after the walk, so their order on the command line does not matter.
 * Sizes and clock times have strict parsers of their own that return nothing for text they do not
 * accept, and Parse turns that into a message.
 */
#include "infrastructure/CommandLine.h"

#include <charconv>
#include <chrono>

namespace Infrastructure {

namespace {
// "540x960": two whole numbers of pixels, each within what a renderer can draw.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // The first x splits the text: in "540x960" it is at index 3, so the width is read from
    // characters 0 to 2 and the height from 4 to 6.
    std::size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [wEnd, wError] = std::from_chars(begin, begin + cross, w);
    auto [hEnd, hError] = std::from_chars(begin + cross + 1, end, h);
    // Both numbers must use up their whole part. Without the end checks "540x960px" would pass as
    // 540 by 960, since from_chars stops quietly at the first character it cannot use. An empty
    // side, as in "x960", is reported as an error by from_chars.
    if (wError != std::errc() || wEnd != begin + cross || hError != std::errc() || hEnd != end) return std::nullopt;
    // Negative numbers do parse, so the lower bound is also what refuses "-540x960". Both limits
    // are inclusive: 16 and 8192 are accepted.
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return std::nullopt;
    return std::pair<int, int>{w, h};
}
} // namespace

// This text is kept by hand beside the option chain in Parse; an option added, renamed or given
// another default there has to be changed here too.
std::string CommandLine::Usage() {
    return "Usage: dustlantern [options]\n"
           "\n"
           "  --data-dir DIR      keep the save (progress.db) in DIR instead of the per-user folder\n"
           "  --headless          run without a window; every frame is 1/60 s of game time and of the\n"
           "                      wall clock that timers read, run as fast as possible\n"
           "  --clock TIME        start the wall clock of a --headless run at TIME, local time written as\n"
           "                      YYYY-MM-DDTHH:MM:SS (default: the machine's time at start)\n"
           "  --frames N          quit after N frames\n"
           "  --screenshot FILE   write the last frame as a PNG picture\n"
           "  --script FILE       play input from a script (see the README)\n"
           "  --seed N            seed the random numbers, so that a scripted run repeats exactly\n"
           "  --list-targets      print the named controls and drop areas on screen, with their canvas\n"
           "                      rectangles, when the script or the --frames end\n"
           "  --skip-tutorial     run no guided tutorial step or guide (scripts about other things)\n"
           "  --check-board       after every script command, check that no action failed and that the\n"
           "                      board on screen shows exactly the saved board's items; a difference\n"
           "                      stops the run naming the line and the cell (status 1)\n"
           "  --window-size WxH   window size in pixels (default 540x960); headless screenshots\n"
           "                      are drawn at this size too (default 1080x1920)\n"
           "  --offline           behave as if the network were unreachable (no advertisements, no links)\n"
           "  --online            behave as if the network were reachable, whatever the system says\n"
           "  --ads MODE          the local ad network: ok (ads load in a second), slow (only after the\n"
           "                      waiting screen has come up) or fail (no ad ever loads); default ok\n"
           "  --store MODE        the local test store: ok (purchases go through after the confirm step),\n"
           "                      fail (the payment is declined) or cancel (the player backs out); default ok\n"
           "  --single-thread     run everything on the main thread: the local ad network calls back\n"
           "                      from the frame instead of from a worker thread of its own\n"
           "  --analytics on|off  record analytics events in analytics.jsonl beside the save (default on)\n"
           "  --language NAME     run as on a system set to NAME (English, German, Spanish, ...); a\n"
           "                      language chosen in the settings still wins\n"
           "  --verbose           print diagnostic messages\n"
           "  --kill-at-frame N   (crash tests) die by SIGKILL in frame N before its save is committed,\n"
           "                      leaving what was committed in progress.db.committed\n"
           "  --help              print this help and exit\n"
           "  --version           print the version and exit\n";
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    // Each bad argument ends in this result: no options, status 1 and a message that points to
    // --help. Whatever was parsed before it is dropped.
    auto fail = [](const std::string& message) {
        return Result{std::nullopt, 1, "dustlantern: " + message + "\n" + "Try 'dustlantern --help'.\n"};
    };
    // Starts at 1 because argv[0] is the program's name. An option given twice is simply assigned
    // twice, so the later value stands: "--seed 1 --seed 2" gives 2.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the option and moves the loop's own index past it, so that the
        // value is not then read as an option. At the end of the arguments it returns false and
        // leaves out untouched. The next argument is taken whatever it looks like, which lets
        // "--frames -5" reach the number check and its clearer message.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // Returns on the spot with status 0: later arguments are not looked at, but a bad one
        // before it has already failed.
        if (arg == "--help" || arg == "-h") return Result{std::nullopt, 0, Usage()};
        if (arg == "--version") return Result{std::nullopt, 0, std::string("dustlantern ") + DUSTLANTERN_VERSION + "\n"};
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--verbose") {
            options.Verbose = true;
        } else if (arg == "--offline") {
            options.Offline = true;
        } else if (arg == "--online") {
            options.Online = true;
        } else if (arg == "--single-thread") {
            // A worker thread is used unless this option clears the flag.
            options.Outside.Ads.WorkerThread = false;
        } else if (arg == "--ads") {
            std::string text;
            // A missing value and an unknown one get separate messages, since only the second has
            // a text to quote.
            if (!value(text)) return fail("--ads needs ok, slow or fail");
            if (text == "ok")
                options.Outside.Ads.Fill = TovaneAds::LocalAdFill::Ok;
            else if (text == "slow")
                options.Outside.Ads.Fill = TovaneAds::LocalAdFill::Slow;
            else if (text == "fail")
                options.Outside.Ads.Fill = TovaneAds::LocalAdFill::Fail;
            else
                return fail("--ads needs ok, slow or fail, found \"" + text + "\"");
        } else if (arg == "--store") {
            std::string text;
            if (!value(text)) return fail("--store needs ok, fail or cancel");
            if (text == "ok")
                options.Outside.Store = Services::LocalTestStoreMode::Ok;
            else if (text == "fail")
                options.Outside.Store = Services::LocalTestStoreMode::Fail;
            else if (text == "cancel")
                options.Outside.Store = Services::LocalTestStoreMode::Cancel;
            else
                return fail("--store needs ok, fail or cancel, found \"" + text + "\"");
        } else if (arg == "--list-targets") {
            options.ListTargets = true;
        } else if (arg == "--skip-tutorial") {
            options.SkipTutorial = true;
        } else if (arg == "--check-board") {
            options.CheckBoard = true;
        } else if (arg == "--clock") {
            std::string text;
            if (!value(text)) return fail("--clock needs a time as YYYY-MM-DDTHH:MM:SS");
            // ParseClock returns nothing for bad text, so after this assignment an empty
            // ClockStart means failure here, while after the loop it means that no clock was
            // given.
            options.ClockStart = ParseClock(text);
            if (!options.ClockStart)
                return fail("--clock needs a real local time from 1970 on as YYYY-MM-DDTHH:MM:SS, found \"" + text + "\"");
        } else if (arg == "--data-dir") {
            // An empty folder is refused because an empty DataDir already means the per-user
            // folder.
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
            // The end check refuses trailing text such as "10s", and a number too large for long
            // long comes back as an error. Zero is allowed; negatives are refused because a
            // negative Frames means running until quit.
            if (error != std::errc() || end != text.data() + text.size() || frames < 0)
                return fail("--frames needs a whole number of frames, found \"" + text + "\"");
            options.Frames = frames;
        } else if (arg == "--kill-at-frame") {
            std::string text;
            if (!value(text)) return fail("--kill-at-frame needs a number");
            long long frame = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frame);
            // Frames are counted from 1 here, so 0 is refused, unlike for --frames.
            if (error != std::errc() || end != text.data() + text.size() || frame < 1)
                return fail("--kill-at-frame needs a frame number from 1, found \"" + text + "\"");
            options.KillAtFrame = frame;
        } else if (arg == "--seed") {
            std::string text;
            if (!value(text)) return fail("--seed needs a number");
            // The unsigned 32-bit type sets the range: from_chars accepts no minus sign for it and
            // reports 4294967296 as out of range. Zero is a valid seed, distinct from the empty
            // option that asks for a fresh one.
            std::uint32_t seed = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size() || text.empty())
                return fail("--seed needs a whole number from 0 to 4294967295, found \"" + text + "\"");
            options.Seed = seed;
        } else if (arg == "--analytics") {
            std::string text;
            // When the value is missing, text stays empty and the message leaves out the "found"
            // part.
            if (!value(text) || (text != "on" && text != "off"))
                return fail("--analytics needs \"on\" or \"off\"" + (text.empty() ? std::string() : ", found \"" + text + "\""));
            options.Analytics = text == "on";
        } else if (arg == "--language") {
            if (!value(options.Language) || options.Language.empty())
                return fail("--language needs a language name such as German");
        } else if (arg == "--window-size") {
            std::string text;
            if (!value(text)) return fail("--window-size needs a size such as 540x960");
            auto size = ParseSize(text);
            if (!size)
                return fail("--window-size needs a size such as 540x960 (16 to 8192 pixels a side), found \"" + text + "\"");
            options.WindowSize = size;
        } else {
            return fail("unknown option \"" + arg + "\"");
        }
    }
    // Checked after the loop because either option may come first.
    if (options.Offline && options.Online) return fail("--offline and --online contradict each other");
    // A window run reads the machine's clock: a start for it would be silently ignored.
    if (options.ClockStart && !options.Headless) return fail("--clock sets the clock of a --headless run only");
    return Result{options, 0, {}};
}

std::optional<double> CommandLine::ParseClock(const std::string& text) {
    // Fixed positions: digits everywhere but the separators.
    static constexpr const char Shape[] = "dddd-dd-ddTdd:dd:dd";
    // sizeof counts the closing zero as well, so the required length is 20 - 1 = 19. This check
    // must come first: the loop below indexes Shape by the positions of text.
    if (text.size() != sizeof(Shape) - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // A d in the shape demands a digit; any other character must match itself, including the
        // capital T.
        if (Shape[i] == 'd' ? !digit : text[i] != Shape[i]) return std::nullopt;
    }
    // The result of from_chars needs no check: the loop has proved that these positions hold
    // digits, and four digits fit an int.
    auto field = [&](std::size_t at, std::size_t length) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    using namespace std::chrono;
    year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    // date.ok() knows the month lengths and leap years: 2024-02-29 passes, 2023-02-29 and month 00
    // do not. A leap second written as 60 is refused.
    if (year < 1970 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // sys_days counts whole days from 1970-01-01. For 1970-01-02T01:00:01 that is 1 day, giving
    // 86400 + 3600 + 1 = 90001 seconds.
    long long days = sys_days(date).time_since_epoch().count();
    return static_cast<double>(days * 86400LL + hour * 3600LL + minute * 60LL + second);
}

} // namespace Infrastructure
