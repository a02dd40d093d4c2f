// Tests that start threads, or check which threads the engine starts; CI runs them
// under ThreadSanitizer (label "threads"). The game must run on one thread: the frame
// loop, the store and the log start none of their own.

#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

int ThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

} // namespace

TEST(Threads, TheHeadlessLoopAndTheStoreStartNoThread) {
    auto dir = std::filesystem::temp_directory_path() / ("dustlantern-threads-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    int before = ThreadCount();
    {
        Engine::SqliteKeyValueStore store((dir / "progress.db").string());
        Engine::Application app(std::make_unique<Engine::HeadlessBackend>(), &store);
        app.FrameEnded.Add([&store, &app] { store.SetString("frame", std::to_string(app.FramesRun())); });
        app.Run(120);
        EXPECT_EQ(ThreadCount(), before);
    }
    std::filesystem::remove_all(dir);
}
