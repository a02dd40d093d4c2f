// Start-up to the first frame, headless: the whole program as a player's launcher starts it
// (loading its libraries, the tables, the save, the first scene, one frame, and leaving),
// and the same inside one process without the loading of libraries.

#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "infrastructure/GameSession.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// One benchmark spawns the game's binary and waits for it to exit; the other builds a session in
// this process on a headless backend and an in-memory store, then runs one frame. They share no
// state, and main sets a goal for the spawned start alone.
extern char** environ;

namespace {

void BM_StartupToFirstFrameHeadless(benchmark::State& state) {
    // The process id keeps concurrent runs apart. The directory outlives each iteration, so later
    // starts find whatever the first one left there.
    std::string dataDir =
        (std::filesystem::temp_directory_path() / ("dustlantern_bench_start_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dataDir);
    std::vector<std::string> args{DUSTLANTERN_BINARY, "--headless", "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    // These pointers refer to the strings in args, so args must not change or go away while argv
    // is in use; posix_spawn needs the closing null.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Applied in the child only: its stdout (1) and stderr (2) are discarded, while the
    // benchmark's own report still prints.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        // Waiting inside the timed loop makes an iteration span the child's whole life, and reaps
        // it before the next spawn.
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not exit cleanly");
            break;
        }
    }
    // Both failure breaks also arrive here, so the directory is removed either way.
    posix_spawn_file_actions_destroy(&quiet);
    std::error_code error;
    std::filesystem::remove_all(dataDir, error);
}
// The child's time is not this process's: wall time is what counts.
BENCHMARK(BM_StartupToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SessionToFirstFrame(benchmark::State& state) {
    Engine::Log::SetDiagnosticsEnabled(false);
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    for (auto _ : state) {
        // Made anew for each iteration, so no save carries over, and declared before the session
        // so that they are destroyed after it.
        Engine::MemoryKeyValueStore store;
        Engine::ManualClock clock;
        Engine::StdRandom random{1};
        Engine::SystemDeviceInfo device{"bench", "com.dustlantern.bench"};
        Infrastructure::GameSession session(std::make_unique<Engine::HeadlessBackend>(),
                                            Infrastructure::Platform{store, clock, random, device});
        session.RunFrames(1);
    }
}
BENCHMARK(BM_SessionToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    using namespace BenchSupport;
    return RunWithRatios(argc, argv, {},
                         {{"startup_to_first_frame_headless",
                           [](const RatioReporter& r) { return r.RealSeconds("BM_StartupToFirstFrameHeadless"); }, Fixed(0.1)}});
}
