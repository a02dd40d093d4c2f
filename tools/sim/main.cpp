// dustlantern-sim: a bot plays the campaign with the game's own code and reports every level.

#include "CampaignRun.h"
#include "CsvReport.h"
#include "GameDriver.h"
#include "LevelSummary.h"
#include "RunPool.h"
#include "SaveExport.h"
#include "SimOptions.h"
#include "SvgChart.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "services/staticdata/DirectoryTableTextLoader.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <thread>

namespace {

// Reads the running binary's path from Linux's /proc/self/exe, so it holds even when argv[0] is a
// bare name found through PATH; argv[0] is the fallback when the link cannot be read. Run hands
// the result to RunPool as the program to start.
std::string ProgramPath(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0) : self.string();
}

// Turns parsed options back into a command line, so that runs started by RunPool play by the same
// rules as PlayOne in this process. Seeds go to RunPool separately, and the report options stay
// with the parent. A new option that changes play has to be added here as well as in PlayOne.
std::vector<std::string> ChildArguments(const Sim::SimOptions& options) {
    std::vector<std::string> args;
    // A last level of 0 means no range was set, and the first level is then left out too. Levels 3
    // and 7 become "--levels 3-7".
    if (options.LastLevel > 0)
        args.insert(args.end(), {"--levels", std::to_string(options.FirstLevel) + "-" + std::to_string(options.LastLevel)});
    if (!options.TablesDir.empty()) args.insert(args.end(), {"--tables", options.TablesDir});
    if (options.AllowAds) args.push_back("--allow-ads");
    args.insert(args.end(), {"--return-energy", std::to_string(options.ReturnEnergy)});
    // A stream keeps six significant digits, where std::to_string would cut a fractional step to
    // six decimals and could turn a tiny one into zero.
    std::ostringstream step;
    step << options.FrameStep;
    args.insert(args.end(), {"--frame-step", step.str()});
    return args;
}

Sim::RunResult PlayOne(const Sim::SimOptions& options, unsigned seed) {
    Sim::CampaignRun::Setup setup;
    setup.Seed = seed;
    setup.FirstLevel = options.FirstLevel;
    setup.LastLevel = options.LastLevel;
    setup.AllowAds = options.AllowAds;
    setup.Rules.ReturnEnergy = options.ReturnEnergy;
    setup.FrameStep = options.FrameStep;
    if (!options.SaveTo.empty())
        setup.AtEnd = [&options](Sim::GameDriver& game) {
            // As a player leaves: what the game keeps on losing focus is saved too.
            game.Away(0);
            // The message goes to stderr because stdout may be carrying JSON.
            std::cerr << "dustlantern-sim: " << Sim::SaveExport::Write(game.Store(), options.SaveTo, game.Now()) << '\n';
        };
    // Declared outside the if because setup keeps a pointer to it, which must still be valid when
    // Play runs.
    Services::TableTextLoader tables;
    if (!options.TablesDir.empty()) {
        tables = Services::DirectoryTableTextLoader(options.TablesDir);
        setup.Tables = &tables;
    }
    return Sim::CampaignRun::Play(setup);
}

std::string Duration(double seconds) {
    std::ostringstream text;
    // Rounding comes before the split into units, so 59.6 gives "1m 00s" and not "0m 60s". From an
    // hour up the seconds are dropped: 3725 gives "1h 02m".
    long long whole = static_cast<long long>(seconds + 0.5);
    if (whole >= 3600)
        text << whole / 3600 << "h " << std::setw(2) << std::setfill('0') << (whole % 3600) / 60 << "m";
    else
        text << whole / 60 << "m " << std::setw(2) << std::setfill('0') << whole % 60 << "s";
    return text.str();
}

void PrintSummary(std::ostream& out, const std::vector<Sim::LevelSummary>& levels, int runs) {
    out << (runs > 1 ? "median of " + std::to_string(runs) + " runs\n" : std::string());
    out << "level  done  taps merges  energy  played    waited    waiting  player level\n";
    double total = 0, waited = 0;
    for (const Sim::LevelSummary& level : levels) {
        const Sim::LevelStats& m = level.Median;
        total += m.SecondsTotal;
        waited += m.SecondsWaited();
        // With 7 of 10 runs completed this reads "7/10"; a single run is just "yes" or "no".
        std::string done = level.CompletedRuns == level.Runs ? "yes"
                           : runs == 1                       ? "no"
                                       : std::to_string(level.CompletedRuns) + "/" + std::to_string(level.Runs);
        out << std::setw(5) << level.Level << "  " << std::setw(4) << done << std::setw(6) << m.Taps << std::setw(7) << m.Merges
            << std::setw(8) << m.EnergySpent << std::setw(10) << Duration(m.SecondsPlayed()) << std::setw(10)
            << Duration(m.SecondsWaited()) << std::setw(8) << static_cast<int>(level.WaitingShare() * 100 + 0.5) << " %"
            << std::setw(8) << m.PlayerLevel << '\n';
    }
    // Both totals are sums of the per-level medians, so with several runs they need not match any
    // one run. The check on total avoids dividing by zero when there are no levels.
    out << "campaign: " << Duration(total) << ", of it waiting " << Duration(waited) << " ("
        << (total > 0 ? static_cast<int>(waited / total * 100 + 0.5) : 0) << " %)\n";
}

// Reports are written before the search for stuck runs, so a stuck campaign still leaves its files
// and output. Returns 1 if any run got stuck, else 0; failures arrive in main as exceptions.
int Run(const Sim::SimOptions& options, const std::string& program) {
    std::vector<Sim::RunResult> runs;
    if (options.Runs == 1) {
        runs.push_back(PlayOne(options, options.Seed));
    } else {
        // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
        int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        // A job count above zero overrides the core count, and neither exceeds the number of runs:
        // 3 runs on 8 cores use 3 jobs.
        int jobs = std::min(options.Runs, options.Jobs > 0 ? options.Jobs : cores);
        runs = Sim::RunPool::RunAll(program, ChildArguments(options), options.Seed, options.Runs, jobs);
    }
    std::vector<Sim::LevelSummary> levels = Sim::LevelSummary::Summarise(runs);

    if (!options.CsvFile.empty()) Sim::CsvReport::WriteFile(options.CsvFile, runs);
    if (!options.SvgFile.empty()) Sim::SvgChart::WriteFile(options.SvgFile, levels, options.Runs, options.Title);
    // JSON takes precedence over the quiet option and replaces the table, which keeps stdout
    // parseable.
    if (options.Json) {
        Engine::Json json;
        Engine::Json levelsJson = Engine::Json::array();
        for (const Sim::LevelSummary& level : levels) levelsJson.push_back(level.ToJson());
        json["levels"] = std::move(levelsJson);
        Engine::Json runsJson = Engine::Json::array();
        for (const Sim::RunResult& run : runs) runsJson.push_back(Sim::ToJson(run));
        json["runs"] = std::move(runsJson);
        std::cout << json.dump(2) << '\n';
    } else if (!options.Quiet) {
        PrintSummary(std::cout, levels, options.Runs);
    }

    int status = 0;
    for (const Sim::RunResult& run : runs) {
        if (!run.Stuck()) continue;
        // A run ends at the level it is stuck on, so that level is the last one; back() relies on
        // a stuck run having at least one.
        const Sim::LevelStats& level = run.Levels.back();
        std::cerr << "dustlantern-sim: seed " << run.Seed << ": level " << level.Level << " stuck: " << level.StuckReason << '\n';
        status = 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    auto parsed = Sim::SimOptions::Parse(argc, argv);
    // Without options the parser has already settled the outcome: its text goes to stdout on exit
    // code 0, otherwise to stderr.
    if (!parsed.Options) {
        (parsed.ExitCode == 0 ? std::cout : std::cerr) << parsed.Output;
        return parsed.ExitCode;
    }
    const Sim::SimOptions& options = *parsed.Options;
    Engine::Log::SetDiagnosticsEnabled(false);
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    try {
        if (!options.TablesDir.empty() && !std::filesystem::is_directory(options.TablesDir)) {
            std::cerr << "dustlantern-sim: " << options.TablesDir << " is not a folder\n";
            return 2;
        }
        // Checked before anything is played, so an unusable folder is reported at once and not
        // after a whole campaign. An empty string means no problem.
        std::string saveProblem = options.SaveTo.empty() ? "" : Sim::SaveExport::CheckFolder(options.SaveTo);
        if (!saveProblem.empty()) {
            std::cerr << "dustlantern-sim: --save-to: " << saveProblem << '\n';
            return 2;
        }
        // Prints one run as a single line of JSON. It exits with 0 even when the run is stuck, so
        // the caller has to learn that from the result.
        if (options.OneRun) {
            std::cout << Sim::ToJson(PlayOne(options, options.Seed)).dump() << '\n';
            return 0;
        }
        return Run(options, ProgramPath(argv[0]));
    } catch (const std::exception& error) {
        // Exit code 2 keeps failures, such as a chart that cannot be written, apart from the 1
        // that Run returns for a stuck level.
        std::cerr << "dustlantern-sim: " << error.what() << '\n';
        return 2;
    }
}
