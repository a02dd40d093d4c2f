/*
 * Turns the command line into a SimOptions, or into an exit status with a text to print. Parse
 * goes through the arguments once, checks each value as it meets it with WholeNumber or Decimal,
 * and returns through Fail at the first bad one. Rules that join two options are checked after the
 * loop, since options may come in any order. An option not given keeps its default from the
 * header, and one given twice takes the later value.
 */
#include "SimOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Sim {

namespace {

bool WholeNumber(const std::string& text, long long low, long long high, long long& value) {
    // Twelve digits at most fit a long long easily, so stoll below cannot overflow. The largest
    // limit asked for here, 4294967295, has ten.
    if (text.empty() || text.size() > 12) return false;
    // Digits only: signs, spaces and an empty half of a range are refused, while leading zeros
    // pass, so "007" is 7.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // Also set when the number is out of range; callers use it only after a true result.
    value = std::stoll(text);
    return value >= low && value <= high;
}

bool Decimal(const std::string& text, double low, double high, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod reports overflow only through errno and does not clear it, so an older error would
    // otherwise be taken for this one.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "0.5s" fails at the s. "nan" fails as well, because it
    // compares false with both limits.
    return errno == 0 && end && *end == '\0' && value >= low && value <= high;
}

// Status 2 is the one Usage documents for a bad command line.
SimOptions::Parsed Fail(const std::string& message) {
    return {std::nullopt, 2, "dustlantern-sim: " + message + "\n" + SimOptions::Usage()};
}

} // namespace

// The defaults are spelled out here by hand and have to follow those in SimOptions. --one-run is
// left out because only the parent process passes it.
std::string SimOptions::Usage() {
    return "usage: dustlantern-sim [--levels A-B] [--seed N] [--runs K] [--jobs J] [--tables DIR]\n"
           "                       [--csv FILE] [--svg FILE] [--title TEXT] [--json] [--allow-ads] [--return-energy N]\n"
           "                       [--frame-step S] [--quiet] [--save-to DIR]\n"
           "  Plays the campaign from a new player's start with the game's own code and a greedy\n"
           "  bot, headless and on a simulated clock, and reports every level.\n"
           "  --levels A-B       report levels A to B (the levels before A are played too); default all\n"
           "  --seed N           the first run's random seed (default 1)\n"
           "  --runs K           K runs with seeds N, N+1, ..., in parallel processes (default 1)\n"
           "  --jobs J           at most J runs at a time (default: one per core)\n"
           "  --tables DIR       play the tables of DIR (the CSV files) instead of the game's\n"
           "  --csv FILE         one row per run and level\n"
           "  --svg FILE         a chart of the time per level and its share of waiting\n"
           "  --title TEXT       the chart's title\n"
           "  --json             print the result as JSON ({\"levels\": [...], \"runs\": [...]})\n"
           "  --allow-ads        watch advertisements where the game offers them\n"
           "  --return-energy N  out of energy, come back once N units have refilled (default 10)\n"
           "  --quiet            no summary table\n"
           "  --frame-step S     the shortest frame in game seconds, 1/N of a second (default 0.5);\n"
           "                     while the game just runs, frames last up to a second\n"
           "  --save-to DIR      at the end write the store as DIR/progress.db, the save the game opens\n"
           "                     with --data-dir DIR (after --levels 1-3: at the start of level 4);\n"
           "                     one run only, into a folder without a save\n"
           "  Exit status: 0 when every run finished every level, 1 when a level was stuck\n"
           "  (the level and the state are printed), 2 for a bad command line or a failed start.\n";
}

SimOptions::Parsed SimOptions::Parse(int argc, const char* const* argv) {
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the value whatever it looks like, and moves i past it so that
        // the loop does not read it as an option. Returns false when the option came last.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        // Ends the parsing at once with status 0; a bad argument before it has already returned 2.
        if (arg == "--help" || arg == "-h") return {std::nullopt, 0, Usage()};
        if (arg == "--json") {
            options.Json = true;
        } else if (arg == "--allow-ads") {
            options.AllowAds = true;
        } else if (arg == "--quiet") {
            options.Quiet = true;
        } else if (arg == "--one-run") {
            options.OneRun = true;
        } else if (arg == "--levels") {
            if (!value(text)) return Fail("--levels needs A-B");
            // Splits at the first dash: "3-7" gives 3 and 7, and a lone "5" gives levels 5 to 5.
            // With "3-7-9" the second half is "7-9", which WholeNumber refuses.
            auto dash = text.find('-');
            long long first = 0, last = 0;
            std::string a = dash == std::string::npos ? text : text.substr(0, dash);
            std::string b = dash == std::string::npos ? text : text.substr(dash + 1);
            if (!WholeNumber(a, 1, 9999, first) || !WholeNumber(b, 1, 9999, last) || first > last)
                return Fail("--levels takes A-B with 1 <= A <= B, not \"" + text + "\"");
            // Both are at least 1 here, so a LastLevel of 0 can only mean that the option was not
            // given.
            options.FirstLevel = static_cast<int>(first);
            options.LastLevel = static_cast<int>(last);
        } else if (arg == "--seed") {
            if (!value(text) || !WholeNumber(text, 0, std::numeric_limits<unsigned>::max(), number))
                return Fail("--seed takes a whole number from 0 to 4294967295");
            options.Seed = static_cast<unsigned>(number);
        } else if (arg == "--runs") {
            if (!value(text) || !WholeNumber(text, 1, 1000, number)) return Fail("--runs takes a whole number from 1 to 1000");
            options.Runs = static_cast<int>(number);
        } else if (arg == "--jobs") {
            // The lowest value is 1, which keeps 0 free to mean one job per core.
            if (!value(text) || !WholeNumber(text, 1, 256, number)) return Fail("--jobs takes a whole number from 1 to 256");
            options.Jobs = static_cast<int>(number);
        } else if (arg == "--return-energy") {
            if (!value(text) || !WholeNumber(text, 1, 100, number))
                return Fail("--return-energy takes a whole number from 1 to 100");
            options.ReturnEnergy = static_cast<int>(number);
        } else if (arg == "--frame-step") {
            // For 0.25 the inverse is 4 and passes; for 0.3 it is 3.33 and fails. The small
            // tolerance lets in fractions that decimals cannot write exactly: 0.3333333333 gives
            // 3.0000000003 and counts as a third.
            double step = 0;
            // The energy countdown waits whole seconds: a step must fit a second a whole number of times.
            if (!value(text) || !Decimal(text, 0.01, 1, step) || std::abs(1 / step - std::round(1 / step)) > 1e-9)
                return Fail("--frame-step takes 1/N of a second, from 0.01 to 1");
            options.FrameStep = step;
        } else if (arg == "--tables") {
            if (!value(options.TablesDir)) return Fail("--tables needs a folder");
        } else if (arg == "--csv") {
            if (!value(options.CsvFile)) return Fail("--csv needs a file");
        } else if (arg == "--svg") {
            if (!value(options.SvgFile)) return Fail("--svg needs a file");
        } else if (arg == "--save-to") {
            // An empty folder name is refused because an empty SaveTo means that nothing is
            // written.
            if (!value(options.SaveTo) || options.SaveTo.empty()) return Fail("--save-to needs a folder");
        } else if (arg == "--title") {
            if (!value(options.Title)) return Fail("--title needs a text");
        } else {
            return Fail("unknown argument \"" + arg + "\"");
        }
    }
    // The last seed is Seed + Runs - 1. Adding in a wider type keeps the sum from wrapping: seed
    // 4294967295 passes with one run, and fails with two. RunPool adds to the seed as a plain
    // unsigned and relies on this.
    if (static_cast<unsigned long long>(options.Seed) + static_cast<unsigned long long>(options.Runs) - 1 >
        std::numeric_limits<unsigned>::max())
        return Fail("--seed plus --runs goes past 4294967295");
    // Each run has a store of its own: there is one to write only when there is one run.
    if (!options.SaveTo.empty() && options.Runs > 1) return Fail("--save-to writes one run's store: give it without --runs");
    return {options, 0, ""};
}

} // namespace Sim
