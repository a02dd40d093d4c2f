/*
 * Checks the warnings a player gets when saving fails or a damaged save was repaired. It uses a
 * real SQLite file in a temporary folder, since both cases depend on what the database does. Start
 * opens the store and then the session over it; calling it again after both are reset acts as the
 * next launch on the same file. Warning reads the topmost window after some frames, which the game
 * needs to notice the state of the store.
 */
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/AllServices.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui_management/IWindowsService.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The real start-up over a real store in a temporary folder.
class SaveWarningsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        // The process id keeps test processes that run at the same time out of each other's
        // folder. A folder left behind under the same id is removed before use.
        dir = fs::temp_directory_path() / ("dustlantern-save-warnings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // These tests provoke save errors on purpose, so log messages are dropped until TearDown
        // replaces the sink.
        Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    }
    void TearDown() override {
        // The order matters: the session works on the store, and the store keeps a file open in
        // the folder, so they go in that order before the folder is deleted.
        session.reset();
        store.reset();
        Engine::Log::SetSink({});
        fs::remove_all(dir);
    }

    void Start() {
        store = std::make_unique<Engine::SqliteKeyValueStore>((dir / "progress.db").string());
        session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                Infrastructure::Platform{*store, clock, random, device});
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
    }

    // Null when nothing is open and also when another window is on top, so a test can use it to
    // check that no warning is showing.
    UI::UIWindowWarning* Warning() {
        auto& windows = session->Context().Services().Require<TovaneUIManagement::IWindowsService>();
        return dynamic_cast<UI::UIWindowWarning*>(windows.TopmostWindow());
    }

    fs::path dir;
    Engine::ManualClock clock;
    Engine::StdRandom random{3};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    std::unique_ptr<Engine::SqliteKeyValueStore> store;
    std::unique_ptr<Infrastructure::GameSession> session;
};

} // namespace

TEST_F(SaveWarningsTest, AFullDiskIsShownOnceWithSqlitesReason) {
    Start();
    session->RunFrames(30);
    // Makes sure no warning is there before the disk fills up, so the one found later comes from
    // the failed write.
    ASSERT_EQ(Warning(), nullptr);
    store->LimitGrowth(0);
    // With no growth allowed, 64 KiB of new text cannot fit, so the write fails and stays pending.
    store->SetString("Filler", std::string(64 * 1024, 'x'));
    session->RunFrames(2);
    ASSERT_TRUE(store->HasPendingWrites());
    UI::UIWindowWarning* warning = Warning();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Type(), UI::WarningType::SaveFailed);
    // rfind from position 0 is a test for the beginning of the text: it gives 0 only if the
    // message starts with these words. What follows them is left open.
    EXPECT_EQ(warning->Message().rfind("Progress cannot be saved: database or disk is full", 0), 0u) << warning->Message();

    session->RunFrames(60); // the opening animation ends first
    warning->OnBackClick();
    session->RunFrames(60);
    EXPECT_EQ(Warning(), nullptr) << "shown once, not again while it keeps failing";
    EXPECT_TRUE(store->HasPendingWrites());
}

TEST_F(SaveWarningsTest, ARepairedSaveIsShownOnce) {
    Start();
    session->RunFrames(5);
    // The session ends first, so that it cannot save over the damaged record written next.
    session.reset();
    // Energy holds text while its neighbours hold numbers, so the JSON itself is valid and only
    // one value needs repair.
    store->SetString("ProgressResources", R"({"Energy":"lots","Bullets":77,"Crystals":3,"LastTimeEnergyOut":0})");
    // Closes the file before the next start. The assignment in Start creates the new store before
    // it lets go of the old one, so without this both would have the file open at once.
    store.reset();

    Start();
    session->RunFrames(5);
    UI::UIWindowWarning* warning = Warning();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Type(), UI::WarningType::SaveRepaired);
    EXPECT_EQ(warning->Title(), "Save repaired");
    session->RunFrames(60); // the opening animation ends first
    warning->OnBackClick();
    session->RunFrames(60);
    EXPECT_EQ(Warning(), nullptr);
}
