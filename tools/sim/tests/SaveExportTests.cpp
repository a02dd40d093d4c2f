/*
 * Checks how a run's key-value store is exported as a save folder. Stores are filled in memory,
 * exported, and read back from progress.db through the SQLite store. The other tests cover what
 * must not be overwritten, which folders are accepted, and how the clock is written. The tests
 * that touch files work in a temporary folder of their own.
 */
#include "SaveExport.h"

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The process id and the test name make the folder unique, so tests running side by side don't
// meet. Set-up clears leftovers but doesn't create the folder; a test that needs it there does so
// itself.
class SaveExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("dustlantern-save-export-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path _dir;
};

} // namespace

TEST_F(SaveExportTest, TheGamesStoreReadsBackEveryKeyAndValue) {
    Engine::MemoryKeyValueStore run;
    run.SetString("GameStateProgress", R"({"level":4,"cells":["a","b"]})");
    run.SetString("ResourcesProgress", "{\"energy\":87}");
    run.SetString("empty", "");
    // Neither the temporary folder nor "save" exists at this point, so the export has to create
    // both.
    std::string said = Sim::SaveExport::Write(run, (_dir / "save").string(), 1'767'600'000.2);

    std::filesystem::path file = _dir / "save" / "progress.db";
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    // Rounded up: the game starts no earlier than the save was made.
    EXPECT_NE(said.find("--clock 2026-01-05T08:00:01"), std::string::npos) << said;
    Engine::SqliteKeyValueStore save(file.string());
    // Comparing the whole key lists also catches a key the export added, which the loop over the
    // run's own keys would miss.
    EXPECT_EQ(save.Keys(), run.Keys());
    for (const std::string& key : run.Keys()) EXPECT_EQ(save.GetString(key), run.GetString(key)) << key;
    EXPECT_TRUE(save.OpenRepairNote().empty());
}

TEST_F(SaveExportTest, ASaveAlreadyThereIsLeftAsItIs) {
    std::filesystem::create_directories(_dir);
    {
        // The inner block closes this store before the export is tried, so the final check reads
        // what is on disk.
        Engine::SqliteKeyValueStore player((_dir / "progress.db").string());
        player.SetString("GameStateProgress", "the player's");
    }
    EXPECT_NE(Sim::SaveExport::CheckFolder(_dir.string()).find("exists already"), std::string::npos);

    Engine::MemoryKeyValueStore run;
    run.SetString("GameStateProgress", "the run's");
    EXPECT_THROW(Sim::SaveExport::Write(run, _dir.string(), 0), std::runtime_error);
    Engine::SqliteKeyValueStore player((_dir / "progress.db").string());
    EXPECT_EQ(player.GetString("GameStateProgress"), "the player's");
}

TEST_F(SaveExportTest, AFileInTheFoldersPlaceIsNamed) {
    std::filesystem::create_directories(_dir);
    std::ofstream(_dir / "file") << "x";
    EXPECT_EQ(Sim::SaveExport::CheckFolder((_dir / "file").string()), (_dir / "file").string() + " is not a folder");
    // An empty answer means the folder can be used, and one that doesn't exist yet counts as
    // usable.
    EXPECT_EQ(Sim::SaveExport::CheckFolder((_dir / "new").string()), "");
}

TEST(SaveExportClock, WrittenAsTheGamesClockOptionReadsIt) {
    struct Case {
        double clock;
        const char* text;
    };
    // Any fraction of a second moves up to the next whole one, even 0.001. The last case is half a
    // second before midnight, so rounding has to carry through minutes and hours into the next
    // date.
    const Case cases[] = {
        {0, "1970-01-01T00:00:00"},
        {1'767'600'000, "2026-01-05T08:00:00"},
        {1'767'600'000.001, "2026-01-05T08:00:01"},
        {1'767'657'599.5, "2026-01-06T00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sim::SaveExport::ClockText(c.clock), c.text) << c.clock;
}
