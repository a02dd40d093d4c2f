/*
 * Checks that the per-level summary, the CSV and the SVG chart report simulated runs correctly.
 * Runs are built by hand from a few numbers and grouped by seed. They go straight to the CSV
 * writer, while the chart gets them through the summary step first. The texts are then checked by
 * searching for fragments and counting them, so layout details that no test names are free to
 * change.
 */
#include "CsvReport.h"
#include "LevelSummary.h"
#include "SvgChart.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Taps is the whole part of the seconds, so a summary that mixes values of different runs shows up
// in the taps too. An uncompleted level gets a reason holding both a comma and double quotes, the
// two characters that the CSV test needs escaped.
Sim::LevelStats Level(int number, double seconds, double waitedEnergy, bool completed = true) {
    Sim::LevelStats level;
    level.Level = number;
    level.Completed = completed;
    level.Taps = static_cast<int>(seconds);
    level.SecondsTotal = seconds;
    level.SecondsWaitedEnergy = waitedEnergy;
    if (!completed) level.StuckReason = "order task_2_1 needs cloth_5 (0 of 1): no \"cloth\", none";
    return level;
}

Sim::RunResult OneRun(unsigned seed, std::vector<Sim::LevelStats> levels) {
    Sim::RunResult run;
    run.Seed = seed;
    run.Levels = std::move(levels);
    return run;
}

// Counts matches that don't overlap, as each search resumes behind the last match. The part must
// not be empty, or the search would never move on.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

} // namespace

// The run in the middle by time stands for the level, all its numbers together; the spread
// of the level's time; a level only some runs reached counts only those.
TEST(LevelSummary, MedianAndSpreadOverTheRunsThatReachedALevel) {
    // Level 1 takes 100, 300 and 200 seconds, so the run of seed 3 is in the middle. Its wait of
    // 90 is the largest of the three, which tells it from a median taken over the waits alone, 30.
    std::vector<Sim::RunResult> runs = {
        OneRun(1, {Level(1, 100, 10), Level(2, 400, 0)}),
        OneRun(2, {Level(1, 300, 30), Level(2, 200, 0, false)}),
        OneRun(3, {Level(1, 200, 90)}),
    };
    std::vector<Sim::LevelSummary> levels = Sim::LevelSummary::Summarise(runs);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Level, 1);
    EXPECT_EQ(levels[0].Runs, 3);
    EXPECT_EQ(levels[0].CompletedRuns, 3);
    EXPECT_DOUBLE_EQ(levels[0].Median.SecondsTotal, 200);
    EXPECT_DOUBLE_EQ(levels[0].Median.SecondsWaitedEnergy, 90) << "the waits of that same run";
    EXPECT_EQ(levels[0].Median.Taps, 200);
    EXPECT_DOUBLE_EQ(levels[0].SecondsTotalMin, 100);
    EXPECT_DOUBLE_EQ(levels[0].SecondsTotalMax, 300);
    EXPECT_DOUBLE_EQ(levels[0].WaitingShare(), 90.0 / 200);

    // With two runs, 400 and 200 seconds, there is no single middle one and the lower is taken.
    // That run got stuck, so the median is uncompleted although one of the two runs finished the
    // level.
    EXPECT_EQ(levels[1].Runs, 2);
    EXPECT_EQ(levels[1].CompletedRuns, 1);
    EXPECT_FALSE(levels[1].Median.Completed);
    EXPECT_DOUBLE_EQ(levels[1].Median.SecondsTotal, 200) << "the faster of the middle two";
    EXPECT_NE(levels[1].StuckReason.find("cloth_5"), std::string::npos);
    Engine::Json json = levels[1].ToJson();
    for (const char* key : {"level", "completed", "taps", "energy_spent", "seconds_waited", "stuck_reason"})
        EXPECT_TRUE(json.contains(key)) << key;
}

// One row per run and level; a reason with commas and quotes stays one field.
TEST(CsvReport, OneRowPerRunAndLevelWithTheReasonQuoted) {
    std::ostringstream out;
    Sim::CsvReport::Write(out, {OneRun(4, {Level(1, 60, 0), Level(2, 90, 30, false)})});
    std::string text = out.str();
    // One line end each for the header and the two rows; the quoted reason adds none.
    EXPECT_EQ(Count(text, "\n"), 3u);
    std::string header = text.substr(0, text.find('\n'));
    EXPECT_EQ(header.rfind("seed,level,completed,taps,", 0), 0u);
    // 26 commas make 27 columns, so a new column has to be counted here as well.
    EXPECT_EQ(Count(header, ","), 26u);
    EXPECT_NE(header.find(",stored_in_backpack,taken_from_backpack,backpack_slots_bought,gifts_taken,bought,"),
              std::string::npos);
    EXPECT_NE(text.find("\n4,1,yes,60,"), std::string::npos);
    // Quotes inside the field are doubled, and the line end right after the closing quote shows
    // that the reason is the last column.
    EXPECT_NE(text.find(",\"order task_2_1 needs cloth_5 (0 of 1): no \"\"cloth\"\", none\"\n"), std::string::npos) << text;
}

// A bar part per time spent, the share line through every level, the stuck level marked.
TEST(SvgChart, BarsForEachLevelAndTheStuckOneMarked) {
    // Level 2 lasts 7200 seconds, exactly two hours, the length at which the axis is expected to
    // change to hours. Level 3 has no waiting, so it must not get an empty bar part.
    std::vector<Sim::RunResult> runs = {OneRun(1, {Level(1, 600, 300), Level(2, 7200, 6000), Level(3, 900, 0, false)})};
    std::string svg = Sim::SvgChart::Draw(Sim::LevelSummary::Summarise(runs), 1, "A <campaign> & more");
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(svg.find("A &lt;campaign&gt; &amp; more"), std::string::npos);
    // Played and waited parts for levels 1 and 2, played only for level 3.
    EXPECT_EQ(Count(svg, "<title>level "), 5u);
    EXPECT_EQ(Count(svg, ">stuck</text>"), 1u);
    EXPECT_EQ(Count(svg, "<circle "), 3u);
    EXPECT_NE(svg.find("hours per level"), std::string::npos) << "two hours and more are drawn in hours";
}

// An empty list has no longest level to scale by, yet the document must still be closed.
TEST(SvgChart, NoLevelsStillDrawsAnEmptyChart) {
    std::string svg = Sim::SvgChart::Draw({}, 1, "empty");
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_EQ(Count(svg, "<title>level "), 0u);
}
