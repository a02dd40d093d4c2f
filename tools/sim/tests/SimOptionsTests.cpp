/*
 * Checks how the simulator's command line is turned into options. Each test hands a list of
 * arguments to a helper that builds argc and argv as a program would receive them. The result
 * either holds options, or holds none and carries an exit code and a text to print: 0 for help, 2
 * for a bad command line.
 */
#include "SimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The program's name goes in first because argv[0] is not an option. The pointers are collected
// only after that insertion, since it may move the strings. They end with this call, so the result
// must not keep any of them.
Sim::SimOptions::Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "dustlantern-sim");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return Sim::SimOptions::Parse(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(SimOptions, DefaultsPlayTheWholeCampaignOnceWithSeedOne) {
    auto parsed = Parse({});
    ASSERT_TRUE(parsed.Options);
    EXPECT_EQ(parsed.Options->FirstLevel, 1);
    EXPECT_EQ(parsed.Options->LastLevel, 0);
    EXPECT_EQ(parsed.Options->Seed, 1u);
    EXPECT_EQ(parsed.Options->Runs, 1);
    EXPECT_FALSE(parsed.Options->AllowAds);
    // The flag stays off although Runs is 1, so it is not derived from the number of runs.
    EXPECT_FALSE(parsed.Options->OneRun);
}

TEST(SimOptions, ReadsEverySwitch) {
    // The seed is close to the 32-bit limit on purpose: five runs counting up from 4294967290 end
    // at 4294967294, which still fits. The folder switch is absent because it is refused together
    // with several runs.
    auto parsed = Parse({"--levels", "3-17",        "--seed",          "4294967290", "--runs",       "5",     "--jobs",  "2",
                         "--tables", "dir",         "--csv",           "a.csv",      "--svg",        "b.svg", "--title", "After",
                         "--json",   "--allow-ads", "--return-energy", "25",         "--frame-step", "0.25",  "--quiet"});
    ASSERT_TRUE(parsed.Options) << parsed.Output;
    const Sim::SimOptions& options = *parsed.Options;
    EXPECT_EQ(options.FirstLevel, 3);
    EXPECT_EQ(options.LastLevel, 17);
    EXPECT_EQ(options.Seed, 4294967290u);
    EXPECT_EQ(options.Runs, 5);
    EXPECT_EQ(options.Jobs, 2);
    EXPECT_EQ(options.TablesDir, "dir");
    EXPECT_EQ(options.CsvFile, "a.csv");
    EXPECT_EQ(options.SvgFile, "b.svg");
    EXPECT_EQ(options.Title, "After");
    EXPECT_TRUE(options.Json);
    EXPECT_TRUE(options.AllowAds);
    EXPECT_EQ(options.ReturnEnergy, 25);
    EXPECT_DOUBLE_EQ(options.FrameStep, 0.25);
    EXPECT_TRUE(options.Quiet);
}

// Tested apart from the other switches, as it goes with a single run only; without it the folder
// stays empty.
TEST(SimOptions, SaveToTakesTheFolderOfOneRun) {
    auto parsed = Parse({"--levels", "1-3", "--save-to", "level-4"});
    ASSERT_TRUE(parsed.Options) << parsed.Output;
    EXPECT_EQ(parsed.Options->SaveTo, "level-4");
    EXPECT_TRUE(Parse({}).Options->SaveTo.empty());
}

TEST(SimOptions, OneLevelAlone) {
    auto parsed = Parse({"--levels", "7"});
    ASSERT_TRUE(parsed.Options);
    EXPECT_EQ(parsed.Options->FirstLevel, 7);
    // A single number sets both ends; leaving the last level at its default of 0 would not limit
    // the range to level 7.
    EXPECT_EQ(parsed.Options->LastLevel, 7);
}

// Help gives no options, just like an error, so the caller can tell the two apart only by the exit
// code.
TEST(SimOptions, HelpEndsTheRunWithStatusZero) {
    auto parsed = Parse({"--help"});
    EXPECT_FALSE(parsed.Options);
    EXPECT_EQ(parsed.ExitCode, 0);
    EXPECT_NE(parsed.Output.find("usage: dustlantern-sim"), std::string::npos);
}

TEST(SimOptions, BadCommandLinesStopWithStatusTwoAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    // Several cases sit just past a limit: 4294967296 is one more than 32 bits hold, and 1001 runs
    // and 101 energy are refused. A frame step must be one over a whole number, so 0.3 fails where
    // 0.25, a quarter, is accepted. Seed 4294967295 is valid alone, but a second run would need
    // the next seed.
    const std::vector<Case> cases = {
        {{"--levels", "5-2"}, "--levels takes A-B"},
        {{"--levels", "0-3"}, "--levels takes A-B"},
        {{"--levels", "a-b"}, "--levels takes A-B"},
        {{"--levels"}, "--levels needs A-B"},
        {{"--seed", "-1"}, "--seed takes"},
        {{"--seed", "4294967296"}, "--seed takes"},
        {{"--runs", "0"}, "--runs takes"},
        {{"--runs", "1001"}, "--runs takes"},
        {{"--jobs", "x"}, "--jobs takes"},
        {{"--return-energy", "101"}, "--return-energy takes"},
        {{"--frame-step", "0.3"}, "--frame-step takes 1/N"},
        {{"--frame-step", "2"}, "--frame-step takes 1/N"},
        {{"--seed", "4294967295", "--runs", "2"}, "past 4294967295"},
        {{"--tables"}, "--tables needs a folder"},
        {{"--save-to"}, "--save-to needs a folder"},
        {{"--save-to", ""}, "--save-to needs a folder"},
        {{"--save-to", "dir", "--runs", "2"}, "--save-to writes one run's store"},
        {{"--fast"}, "unknown argument \"--fast\""},
    };
    for (const Case& c : cases) {
        auto parsed = Parse(c.args);
        // Names the switch in a failure message, since all cases share the same three checks.
        // Every case therefore needs at least one argument.
        SCOPED_TRACE(c.args.front());
        EXPECT_FALSE(parsed.Options);
        EXPECT_EQ(parsed.ExitCode, 2);
        EXPECT_NE(parsed.Output.find(c.said), std::string::npos) << parsed.Output;
    }
}
