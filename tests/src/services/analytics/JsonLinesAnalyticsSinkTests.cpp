/*
 * Checks the analytics file on a real disk: events wait in memory, a flush appends them as JSON
 * lines, and a file that would grow past its limit is rolled over. Each file test works in a
 * temporary folder of its own. The failure test puts a folder in the file's place and counts the
 * warnings, and the last test covers the time format without touching the disk.
 */
#include "engine/log/Log.h"
#include "services/analytics/JsonLinesAnalyticsSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary, so that the text is compared byte for byte, line ends included. A file that cannot
    // be opened gives an empty text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsFile : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        // The process ID and the test's name keep tests that run at the same time out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() / ("dl-analytics-" + std::to_string(::getpid()) + "-" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process IDs are used again, so a folder left by an aborted run could be in the way.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

} // namespace

TEST_F(AnalyticsFile, EventsWaitInMemoryUntilTheFlushAppendsThemAsLines) {
    Services::JsonLinesAnalyticsSink sink(dir / "analytics.jsonl");
    sink.Append(1714557603.25, "analytics", "Dustlantern_Task", Engine::Json{{"Dustlantern_Task_id", "task_1_1"}});
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl")) << "appending never touches the disk";
    sink.Flush();
    // The second flush must add its line without repeating the first, which has already been
    // written.
    sink.Append(1714557604, "game-analytics", "LevelStart", Engine::Json{{"level", 2}});
    sink.Flush();
    // A line ends with a line break, and the time has three decimals: 3.25 s after 10:00 reads
    // 10:00:03.250.
    EXPECT_EQ(ReadFile(dir / "analytics.jsonl"),
              "{\"time\":\"2024-05-01T10:00:03.250\",\"source\":\"analytics\",\"event\":\"Dustlantern_Task\","
              "\"parameters\":{\"Dustlantern_Task_id\":\"task_1_1\"}}\n"
              "{\"time\":\"2024-05-01T10:00:04.000\",\"source\":\"game-analytics\",\"event\":\"LevelStart\","
              "\"parameters\":{\"level\":2}}\n");
}

TEST_F(AnalyticsFile, AppendsToWhatAnEarlierRunLeft) {
    {
        Services::JsonLinesAnalyticsSink first(dir / "a.jsonl");
        // There is no flush here: the sink writes what is still waiting when it is destroyed at
        // the end of the block.
        first.Append(0, "s", "one", Engine::Json::object());
    }
    {
        Services::JsonLinesAnalyticsSink second(dir / "a.jsonl");
        second.Append(0, "s", "two", Engine::Json::object());
    }
    std::string text = ReadFile(dir / "a.jsonl");
    EXPECT_NE(text.find("\"one\""), std::string::npos);
    EXPECT_NE(text.find("\"two\""), std::string::npos);
    // The order shows that the second sink appended to the file instead of starting it anew.
    EXPECT_LT(text.find("\"one\""), text.find("\"two\""));
}

TEST_F(AnalyticsFile, RollsOverSoThatAtMostTwoFilesOfTheLimitAreKept) {
    // A line takes about 110 bytes, so nine fit under the limit and 200 of them roll the file over
    // some twenty times.
    const std::uintmax_t limit = 1000;
    Services::JsonLinesAnalyticsSink sink(dir / "analytics.jsonl", limit);
    for (int frame = 0; frame < 200; ++frame) {
        sink.Append(frame, "analytics", "Dustlantern_Task", Engine::Json{{"frame", frame}});
        sink.Flush();
        // Checked after each flush, so the roll has to come before the write that would pass the
        // limit, not after it.
        EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl"), limit);
    }
    ASSERT_TRUE(std::filesystem::exists(sink.RolledPath()));
    EXPECT_EQ(sink.RolledPath().filename(), "analytics.1.jsonl");
    EXPECT_LE(std::filesystem::file_size(sink.RolledPath()), limit);
    // The newest event is in the current file, the one before the roll in the older one.
    EXPECT_NE(ReadFile(dir / "analytics.jsonl").find("{\"frame\":199}"), std::string::npos);
    std::size_t files = 0;
    // Adds 1 for a regular file and 0 for anything else. Older rolled files must have been
    // replaced, or there would be more than two.
    for (auto& entry : std::filesystem::directory_iterator(dir)) files += entry.is_regular_file();
    EXPECT_EQ(files, 2u);
}

TEST_F(AnalyticsFile, AnUnwritableFileIsReportedOnceAndTheGameGoesOn) {
    std::vector<std::string> warnings;
    // The function refers to a local list, so it is taken out of the log before the test ends.
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });
    // A folder stands where the file should be.
    std::filesystem::create_directories(dir / "analytics.jsonl");
    {
        Services::JsonLinesAnalyticsSink sink(dir / "analytics.jsonl");
        // Three flushes fail in the same way, but one warning is expected in all.
        for (int i = 0; i < 3; ++i) {
            sink.Append(0, "analytics", "e", Engine::Json::object());
            sink.Flush();
        }
        // A failed flush throws its events away; keeping them would let the memory grow for as
        // long as the file cannot be written.
        EXPECT_EQ(sink.PendingBytes(), 0u) << "nothing piles up in memory";
    }
    // Done after the block above, so that a warning from the sink's destruction would have been
    // counted too.
    Engine::Log::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("analytics.jsonl"), std::string::npos) << warnings[0];
}

TEST(AnalyticsTime, LocalWallClockSecondsAsADateAndTime) {
    // The seconds already are local time, so second 0 reads as midnight and no time zone is added.
    EXPECT_EQ(Services::JsonLinesAnalyticsSink::FormatTime(0), "1970-01-01T00:00:00.000");
    // A leap day, with half a second written as .500.
    EXPECT_EQ(Services::JsonLinesAnalyticsSink::FormatTime(1709210096.5), "2024-02-29T12:34:56.500");
}
