// Crash consistency of the save: plays the scripted campaign from a new store, killed by
// SIGKILL in many frames spread over the run (every frame with --long), and after each
// kill checks that
// - the store passes PRAGMA integrity_check,
// - it holds exactly what the game had committed before the kill (nothing lost, nothing
//   half-written),
// - every record reads back strictly, with nothing to mend,
// - level, experience and play time never go back from one kill point to a later one,
// - the game starts again on it, mends nothing, and keeps those values.
//
// crash_consistency --bin GAME --script FILE --work DIR [--kills N] [--long]

#include "data/progress/GameStateProgress.h"
#include "data/progress/LocalDeviceSettings.h"
#include "data/progress/ProgressLevelUp.h"
#include "data/progress/ProgressResources.h"
#include "data/progress/ShopProgress.h"
#include "engine/json/Json.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Handed to posix_spawn so that the game inherits this process's environment. POSIX leaves the
// declaration to the program.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string Bin;
    std::string Script;
    // Deleted and created anew by Driver::Main, so it must not point at a directory with anything
    // to keep.
    fs::path Work;
    // An upper limit, because frames chosen twice are tested once. Not used when Long is set.
    int Kills = 40;
    bool Long = false;
};

struct Run {
    int Status = 0; // as waitpid gives it
    std::string Err;
};

// Runs a program to its end, with its standard output discarded and its error output collected
// through errFile. args must hold at least the program, whose path is used as given, without a
// PATH search.
Run Spawn(const std::vector<std::string>& args, const fs::path& errFile) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which outlive the call. The null added below
    // ends the list, as posix_spawn requires.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // A file and not a pipe: the child cannot block on a full pipe while we wait for it, and what
    // it wrote before a SIGKILL can still be read.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        // Reads neither as a normal exit nor as death by a signal, so each caller's status check
        // reports a failed start as a failure.
        run.Status = -1;
    } else {
        waitpid(pid, &run.Status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    run.Err = text.str();
    return run;
}

using Rows = std::map<std::string, std::string>;

// Opens the store as the game would (so that the journal is read), checks it, reads it.
bool ReadStore(const fs::path& db, Rows& rows, std::string& problem) {
    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE a missing store is an error and not a new empty one. Write access
    // lets SQLite roll back or replay what the kill left in the journal.
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem = "cannot open the store: " + std::string(sqlite3_errmsg(handle));
        // SQLite usually gives a handle even when opening fails, and it has to be closed as well.
        sqlite3_close(handle);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &statement, nullptr);
    // A sound store answers with the single row "ok". Several rows are joined and so differ from
    // it, and a statement that could not be prepared leaves this empty, which fails too.
    std::string check;
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        check += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    if (check != "ok") {
        problem = "integrity_check: " + check;
        sqlite3_close(handle);
        return false;
    }
    sqlite3_prepare_v2(handle, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return true;
}

// A record missing from the store leaves its values at 0.
struct Values {
    long long Level = 0, PlayerLevel = 0, Exp = 0, Seconds = 0;
};

// Strict reads: a record that needs mending fails here.
bool ParseAll(const Rows& rows, Values& values, std::string& problem) {
    try {
        // Absence is accepted, since an early kill can come before the first write of a record. If
        // it vanishes after an earlier kill point showed values above 0, Compare reports the drop
        // to 0.
        if (rows.count("GameStateProgress")) {
            auto state = Engine::FromJson<Data::GameStateProgress>(rows.at("GameStateProgress"));
            values.Level = state.Level;
            values.Seconds = state.SecondsInGame;
        }
        if (rows.count("ProgressLevelUp")) {
            auto levelUp = Engine::FromJson<Data::ProgressLevelUp>(rows.at("ProgressLevelUp"));
            values.PlayerLevel = levelUp.Level;
            values.Exp = levelUp.Exp;
        }
        // These three are parsed only for the exception a bad record throws; their contents are
        // not compared.
        if (rows.count("ProgressResources")) (void)Engine::FromJson<Data::ProgressResources>(rows.at("ProgressResources"));
        if (rows.count("ShopProgress")) (void)Engine::FromJson<Data::ShopProgress>(rows.at("ShopProgress"));
        if (rows.count("LocalDeviceSettings")) (void)Engine::FromJson<Data::LocalDeviceSettings>(rows.at("LocalDeviceSettings"));
    } catch (const std::exception& error) {
        problem = std::string("a record does not read back: ") + error.what();
        return false;
    }
    return true;
}

// Returns an empty string when the value held or grew. Compare("experience", 120, 90) gives
// "experience went back from 120 to 90".
std::string Compare(const char* what, long long before, long long after) {
    if (after >= before) return {};
    return std::string(what) + " went back from " + std::to_string(before) + " to " + std::to_string(after);
}

// Plays the campaign once to learn its length in frames, chooses the frames to kill at, then plays
// it again from an empty directory for each of them. A failed kill is printed and counted, and the
// remaining ones still run.
class Driver {
public:
    explicit Driver(Options options) : _options(std::move(options)) {}

    int Main() {
        fs::remove_all(_options.Work);
        fs::create_directories(_options.Work);
        long long total = CountFrames();
        if (total <= 0) return 1;
        std::vector<long long> frames = KillFrames(total);
        std::cout << "crash consistency: " << frames.size() << " kills over " << total << " frames\n";

        int failed = 0;
        // Starts at zeros and is carried from kill to kill. This works only because the frames
        // come in ascending order.
        Values previous;
        for (long long frame : frames) {
            std::string problem = KillAndCheck(frame, previous);
            if (!problem.empty()) {
                ++failed;
                std::cout << "kill at frame " << frame << ": " << problem << '\n';
            }
        }
        std::cout << "crash consistency: " << (frames.size() - failed) << " kills passed, " << failed << " failed\n";
        return failed == 0 ? 0 : 1;
    }

private:
    std::vector<std::string> GameArgs(const fs::path& dir) const {
        // The reference run and the kill runs share seed and script, so that a frame number
        // counted in one points to the same moment in the others.
        return {_options.Bin, "--headless", "--seed", "1", "--data-dir", dir.string(), "--script", _options.Script};
    }

    long long CountFrames() {
        fs::path dir = _options.Work / "reference";
        fs::create_directories(dir);
        std::vector<std::string> args = GameArgs(dir);
        args.push_back("--verbose");
        Run run = Spawn(args, dir / "err.txt");
        const std::string marker = "quit after ";
        // Takes the last occurrence, in case the same words appear earlier in the log. The number
        // must follow the marker directly; stoll stops at the first character after it.
        auto at = run.Err.rfind(marker);
        if (!WIFEXITED(run.Status) || WEXITSTATUS(run.Status) != 0 || at == std::string::npos) {
            std::cout << "the reference run failed (status " << run.Status << "):\n" << run.Err.substr(0, 2000) << '\n';
            return -1;
        }
        return std::stoll(run.Err.substr(at + marker.size()));
    }

    // Evenly spread, plus a few seeded random ones, so that each run covers other frames
    // too while staying repeatable.
    std::vector<long long> KillFrames(long long total) const {
        std::vector<long long> frames;
        if (_options.Long) {
            for (long long f = 1; f <= total; ++f) frames.push_back(f);
            return frames;
        }
        // Three quarters are evenly spread and the rest random: 40 kills give 30 and 10.
        int even = std::max(1, _options.Kills * 3 / 4);
        // Multiplying before dividing makes the spread reach both ends. With 1000 frames and 30
        // kills, i = 0 gives 1, i = 1 gives 1 + 999 / 29 = 35 and i = 29 gives 1000. The max
        // avoids a division by zero for a single kill, which falls on frame 1.
        for (int i = 0; i < even; ++i) frames.push_back(1 + (total - 1) * i / std::max(1, even - 1));
        std::mt19937 random(20240601);
        std::uniform_int_distribution<long long> any(1, total);
        while (static_cast<int>(frames.size()) < _options.Kills) frames.push_back(any(random));
        // unique drops only neighbouring duplicates, so it needs the sort, and so does the
        // comparison of each kill with the one before.
        std::sort(frames.begin(), frames.end());
        frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        return frames;
    }

    // Returns the first problem found, or an empty string when the kill passed. The order matters:
    // the killed store is read and compared before the restart gets a chance to change it.
    std::string KillAndCheck(long long frame, Values& previous) {
        fs::path dir = _options.Work / "kill";
        // Clears the store of the previous kill, so that this run begins a new game.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<std::string> args = GameArgs(dir);
        args.push_back("--kill-at-frame");
        args.push_back(std::to_string(frame));
        Run run = Spawn(args, dir / "err.txt");
        // A game that quit before the frame, or died of another signal, did not test the kill and
        // counts as failed.
        if (!WIFSIGNALED(run.Status) || WTERMSIG(run.Status) != SIGKILL)
            return "the game was not killed (status " + std::to_string(run.Status) + "): " + run.Err.substr(0, 500);

        Rows rows;
        std::string problem;
        if (!ReadStore(dir / "progress.db", rows, problem)) return problem;
        Rows committed;
        try {
            // Expected to be a JSON object of record names and their text. A missing file, broken
            // JSON or a value that is not a string throws and is reported below.
            std::ifstream file(dir / "progress.db.committed");
            Engine::Json json = Engine::Json::parse(file);
            for (const auto& [key, value] : json.items()) committed[key] = value.get<std::string>();
        } catch (const std::exception& error) {
            return std::string("the committed snapshot cannot be read: ") + error.what();
        }
        // This loop finds records that are lost or changed, the next one finds extra ones.
        // Together they require the two maps to be equal.
        for (const auto& [key, value] : committed) {
            auto it = rows.find(key);
            if (it == rows.end()) return key + " was committed but is gone";
            if (it->second != value) return key + " differs from what was committed";
        }
        for (const auto& [key, value] : rows)
            if (!committed.count(key)) return key + " is in the store but was never committed";

        Values values;
        if (!ParseAll(rows, values, problem)) return problem;
        for (std::string moved :
             {Compare("the game level", previous.Level, values.Level),
              Compare("the player level", previous.PlayerLevel, values.PlayerLevel),
              Compare("experience", previous.Exp, values.Exp), Compare("play time", previous.Seconds, values.Seconds)})
            if (!moved.empty()) return moved;
        // Set once the killed store has passed its checks, so a kill that failed them does not
        // become the baseline. A failure in the restart below no longer affects it.
        previous = values;

        // Starts on the killed store without the script, for 300 frames. Its log goes to a file of
        // its own, so the killed run's err.txt is kept.
        Run restart = Spawn({_options.Bin, "--headless", "--frames", "300", "--data-dir", dir.string()}, dir / "restart.txt");
        if (!WIFEXITED(restart.Status) || WEXITSTATUS(restart.Status) != 0)
            return "the restart failed (status " + std::to_string(restart.Status) + "): " + restart.Err.substr(0, 500);
        // Matches anywhere in the log and is case-sensitive, so a message that merely contains
        // "error" fails the kill even if the game exits with 0.
        for (const char* word : {"could not be read", "repaired", "damaged", "error"})
            if (restart.Err.find(word) != std::string::npos)
                return "the restart had to mend the save: " + restart.Err.substr(0, 500);
        Rows after;
        Values restarted;
        // The store is parsed only if it could be read; whichever step fails has filled in
        // problem.
        if (!ReadStore(dir / "progress.db", after, problem) || !ParseAll(after, restarted, problem))
            return "after the restart: " + problem;
        // Compared with this kill's own values. Growth is fine, as the restarted game plays on for
        // a while.
        for (std::string moved :
             {Compare("the game level", values.Level, restarted.Level),
              Compare("the player level", values.PlayerLevel, restarted.PlayerLevel),
              Compare("experience", values.Exp, restarted.Exp), Compare("play time", values.Seconds, restarted.Seconds)})
            if (!moved.empty()) return "the restart: " + moved;
        return {};
    }

    Options _options;
};

} // namespace

// Exits with 2 for a bad command line, otherwise with the driver's result: 0 when all kills
// passed, 1 when one failed or the reference run did.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the following argument and moves i past it. At the end of the line it gives an
        // empty string: a path then stays empty and leads to the usage text, while for --kills
        // atoi yields 0, which is raised to 1.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--bin")
            options.Bin = next();
        else if (arg == "--script")
            options.Script = next();
        else if (arg == "--work")
            options.Work = next();
        else if (arg == "--kills")
            options.Kills = std::max(1, std::atoi(next().c_str()));
        else if (arg == "--long")
            options.Long = true;
        else {
            std::cerr << "crash_consistency: unknown option " << arg << '\n';
            return 2;
        }
    }
    if (options.Bin.empty() || options.Script.empty() || options.Work.empty()) {
        std::cerr << "usage: crash_consistency --bin GAME --script FILE --work DIR [--kills N] [--long]\n";
        return 2;
    }
    return Driver(options).Main();
}
