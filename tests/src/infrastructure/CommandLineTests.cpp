#include "infrastructure/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Infrastructure::CommandLine;

namespace {

CommandLine::Result ParseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "dustlantern");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(CommandLine, SeedIsKeptWhenGivenAndAbsentOtherwise) {
    auto none = ParseArgs({"--headless"});
    ASSERT_TRUE(none.Options);
    EXPECT_FALSE(none.Options->Seed.has_value());

    auto seeded = ParseArgs({"--seed", "4294967295", "--headless"});
    ASSERT_TRUE(seeded.Options);
    ASSERT_TRUE(seeded.Options->Seed.has_value());
    EXPECT_EQ(*seeded.Options->Seed, 4294967295u);
    EXPECT_TRUE(seeded.Options->Headless);
}

TEST(CommandLine, SeedThatIsNoWholeNumberInRangeStopsTheRun) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"--seed"}, {"--seed", ""}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "12x"}, {"--seed", "1.5"}}) {
        auto result = ParseArgs(args);
        EXPECT_FALSE(result.Options) << args.back();
        EXPECT_EQ(result.ExitCode, 1) << args.back();
        EXPECT_NE(result.Output.find("--seed"), std::string::npos) << result.Output;
    }
}

TEST(CommandLine, HelpNamesTheSeed) {
    auto help = ParseArgs({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Output.find("--seed N"), std::string::npos);
}

TEST(CommandLine, WindowSizeIsWidthByHeightInPixels) {
    auto none = ParseArgs({"--headless"});
    ASSERT_TRUE(none.Options);
    EXPECT_FALSE(none.Options->WindowSize.has_value());

    auto small = ParseArgs({"--headless", "--window-size", "540x960"});
    ASSERT_TRUE(small.Options);
    ASSERT_TRUE(small.Options->WindowSize.has_value());
    EXPECT_EQ(small.Options->WindowSize->first, 540);
    EXPECT_EQ(small.Options->WindowSize->second, 960);

    EXPECT_NE(ParseArgs({"--help"}).Output.find("--window-size WxH"), std::string::npos);
}

TEST(CommandLine, WindowSizeThatIsNoSizeStopsTheRun) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"--window-size"}, {"--window-size", ""}, {"--window-size", "540"}, {"--window-size", "540x"},
             {"--window-size", "x960"}, {"--window-size", "540x960x2"}, {"--window-size", "-540x960"},
             {"--window-size", "8x8"}, {"--window-size", "540X960"}, {"--window-size", "100000x960"}}) {
        auto result = ParseArgs(args);
        EXPECT_FALSE(result.Options) << args.back();
        EXPECT_EQ(result.ExitCode, 1) << args.back();
        EXPECT_NE(result.Output.find("--window-size"), std::string::npos) << result.Output;
    }
}
