/*
 * Feeds argument lists to the command-line parser and checks the result. A run that may start has
 * Options set; a refused one has Options empty, ExitCode 1 and, where the text is checked, an
 * Output that names the switch at fault. Values are read strictly: the whole text must match, and
 * a missing, malformed or out-of-range value is refused, not replaced by a default. Optional
 * settings stay empty when the switch is absent, so the caller can tell "not given" from any given
 * value.
 */
#include "infrastructure/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Infrastructure::CommandLine;

namespace {

// Puts a program name in front, as the parser expects from main. The name goes in before the
// pointers are taken, because argv points into the strings of args and a later insert could move
// them. Unlike the argv of main there is no closing null pointer, so Parse has to stop at argc.
CommandLine::Result ParseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "dustlantern");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(CommandLine, SeedIsKeptWhenGivenAndAbsentOtherwise) {
    auto none = ParseArgs({"--headless"});
    // Fatal, because the next line reads through the optional; the same pattern guards the later
    // tests.
    ASSERT_TRUE(none.Options);
    EXPECT_FALSE(none.Options->Seed.has_value());

    // 4294967295 is the largest 32-bit unsigned value. The next test shows that 4294967296, one
    // more, is refused.
    auto seeded = ParseArgs({"--seed", "4294967295", "--headless"});
    ASSERT_TRUE(seeded.Options);
    ASSERT_TRUE(seeded.Options->Seed.has_value());
    EXPECT_EQ(*seeded.Options->Seed, 4294967295u);
    EXPECT_TRUE(seeded.Options->Headless);
}

TEST(CommandLine, SeedThatIsNoWholeNumberInRangeStopsTheRun) {
    // The cases are no value, an empty one, a negative one, one past the range, trailing text and
    // a fraction.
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
    // Asking for help is no error: the exit code is 0 and the text comes back in Output.
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Output.find("--seed N"), std::string::npos);
}

TEST(CommandLine, ClockReadsLocalTimeAsSecondsSince1970) {
    struct Case {
        const char* text;
        double seconds;
    };
    // Worked example: 2024-02-29 is day 19782 after 1970-01-01, which is 1709164800 seconds;
    // 12:34:56 adds 45296, giving 1709210096. The other cases cover the epoch itself, the last
    // second of a leap year and the last four-digit year.
    const Case cases[] = {
        {"1970-01-01T00:00:00", 0},         {"2030-06-01T08:00:00", 1906531200},   {"2024-02-29T12:34:56", 1709210096},
        {"2000-12-31T23:59:59", 978307199}, {"9999-12-31T23:59:59", 253402300799},
    };
    for (const Case& c : cases) {
        auto parsed = CommandLine::ParseClock(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_DOUBLE_EQ(*parsed, c.seconds) << c.text;
    }
    // The form is fixed, with no zone suffix and two digits for the month. A length check alone
    // would not do: "+030-06-01T08:00:00" and "2030-06-01T08:00:0x" have the right 19 characters
    // but a wrong one among them. Dates must exist in the calendar, so 29 February fails in 2023
    // and passes in 2024, and times before 1970 are refused.
    for (const char* bad : {"", "2030-06-01", "2030-06-01 08:00:00", "2030-06-01T08:00", "2030-06-01T08:00:00Z",
                            "2030-6-01T08:00:00", "2023-02-29T00:00:00", "2030-13-01T00:00:00", "2030-00-10T00:00:00",
                            "2030-04-31T00:00:00", "2030-06-01T24:00:00", "2030-06-01T08:60:00", "2030-06-01T08:00:60",
                            "1969-12-31T23:59:59", "+030-06-01T08:00:00", "2030-06-01T08:00:0x", " 2030-06-01T08:00:00"})
        EXPECT_FALSE(CommandLine::ParseClock(bad)) << bad;
}

TEST(CommandLine, ClockSetsTheStartOfAHeadlessRunOnly) {
    auto set = ParseArgs({"--headless", "--clock", "2030-06-01T08:00:00", "--list-targets"});
    ASSERT_TRUE(set.Options);
    ASSERT_TRUE(set.Options->ClockStart);
    EXPECT_DOUBLE_EQ(*set.Options->ClockStart, 1906531200);
    EXPECT_TRUE(set.Options->ListTargets);

    auto none = ParseArgs({"--headless"});
    ASSERT_TRUE(none.Options);
    // Left empty, not filled in by the parser.
    EXPECT_FALSE(none.Options->ClockStart) << "the machine's time at start";
    EXPECT_FALSE(none.Options->ListTargets);

    // The first three lack a usable time: none given, a word, and a day that does not exist. The
    // last time is valid but comes without --headless, which is refused as well.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{{"--headless", "--clock"},
                                                                               {"--headless", "--clock", "tomorrow"},
                                                                               {"--headless", "--clock", "2030-02-30T00:00:00"},
                                                                               {"--clock", "2030-06-01T08:00:00"}}) {
        auto result = ParseArgs(args);
        EXPECT_FALSE(result.Options) << args.back();
        EXPECT_EQ(result.ExitCode, 1) << args.back();
        // Searching backwards from position 0 can match just at the start, so this tests that the
        // message begins with the prefix.
        EXPECT_EQ(result.Output.rfind("dustlantern: --clock ", 0), 0u) << result.Output;
    }
    auto bad = ParseArgs({"--headless", "--clock", "tomorrow"});
    // The message states the expected form and quotes the value it found.
    EXPECT_NE(bad.Output.find("YYYY-MM-DDTHH:MM:SS, found \"tomorrow\""), std::string::npos) << bad.Output;
}

TEST(CommandLine, HelpNamesTheClockAndTheTargetList) {
    auto help = ParseArgs({"--help"});
    EXPECT_NE(help.Output.find("--clock TIME"), std::string::npos);
    EXPECT_NE(help.Output.find("YYYY-MM-DDTHH:MM:SS"), std::string::npos);
    EXPECT_NE(help.Output.find("--list-targets"), std::string::npos);
    EXPECT_NE(help.Output.find("--check-board"), std::string::npos);
}

TEST(CommandLine, CheckBoardIsOffUnlessAsked) {
    auto none = ParseArgs({"--headless"});
    ASSERT_TRUE(none.Options);
    EXPECT_FALSE(none.Options->CheckBoard);
    auto set = ParseArgs({"--headless", "--check-board"});
    ASSERT_TRUE(set.Options);
    EXPECT_TRUE(set.Options->CheckBoard);
}

TEST(CommandLine, WindowSizeIsWidthByHeightInPixels) {
    auto none = ParseArgs({"--headless"});
    ASSERT_TRUE(none.Options);
    EXPECT_FALSE(none.Options->WindowSize.has_value());

    auto small = ParseArgs({"--headless", "--window-size", "540x960"});
    ASSERT_TRUE(small.Options);
    ASSERT_TRUE(small.Options->WindowSize.has_value());
    // The pair is width first, then height.
    EXPECT_EQ(small.Options->WindowSize->first, 540);
    EXPECT_EQ(small.Options->WindowSize->second, 960);

    EXPECT_NE(ParseArgs({"--help"}).Output.find("--window-size WxH"), std::string::npos);
}

TEST(CommandLine, WindowSizeThatIsNoSizeStopsTheRun) {
    // Most of these break the form WxH, including the capital X. "8x8" and "100000x960" have the
    // right form but are refused for their size, so the parser also keeps a lower and an upper
    // bound.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{{"--window-size"},
                                                                               {"--window-size", ""},
                                                                               {"--window-size", "540"},
                                                                               {"--window-size", "540x"},
                                                                               {"--window-size", "x960"},
                                                                               {"--window-size", "540x960x2"},
                                                                               {"--window-size", "-540x960"},
                                                                               {"--window-size", "8x8"},
                                                                               {"--window-size", "540X960"},
                                                                               {"--window-size", "100000x960"}}) {
        auto result = ParseArgs(args);
        EXPECT_FALSE(result.Options) << args.back();
        EXPECT_EQ(result.ExitCode, 1) << args.back();
        EXPECT_NE(result.Output.find("--window-size"), std::string::npos) << result.Output;
    }
}

TEST(CommandLine, OfflineIsOffUnlessAsked) {
    auto none = ParseArgs({"--headless"});
    ASSERT_TRUE(none.Options);
    EXPECT_FALSE(none.Options->Offline);
    auto offline = ParseArgs({"--headless", "--offline"});
    ASSERT_TRUE(offline.Options);
    EXPECT_TRUE(offline.Options->Offline);
    EXPECT_NE(ParseArgs({"--help"}).Output.find("--offline"), std::string::npos);
    auto online = ParseArgs({"--headless", "--online"});
    ASSERT_TRUE(online.Options);
    EXPECT_TRUE(online.Options->Online);
    // Each switch is accepted alone. Together they contradict each other, and the run is refused
    // instead of letting the later one win.
    auto both = ParseArgs({"--headless", "--online", "--offline"});
    EXPECT_FALSE(both.Options);
    EXPECT_EQ(both.ExitCode, 1);
}

TEST(CommandLine, TheStandInsBehaveAsAsked) {
    // With no switches for them, ads and the store both succeed, so a plain run meets no simulated
    // failure.
    auto none = ParseArgs({"--headless"});
    ASSERT_TRUE(none.Options);
    EXPECT_EQ(none.Options->Outside.Ads.Fill, TovaneAds::LocalAdFill::Ok);
    EXPECT_TRUE(none.Options->Outside.Ads.WorkerThread) << "the desktop calls back from a worker thread by default";
    EXPECT_EQ(none.Options->Outside.Store, Services::LocalTestStoreMode::Ok);

    const std::pair<const char*, TovaneAds::LocalAdFill> ads[] = {
        {"ok", TovaneAds::LocalAdFill::Ok}, {"slow", TovaneAds::LocalAdFill::Slow}, {"fail", TovaneAds::LocalAdFill::Fail}};
    for (const auto& [text, fill] : ads) {
        // No --headless here: unlike --clock, the ad and store modes are accepted without it.
        auto parsed = ParseArgs({"--ads", text});
        ASSERT_TRUE(parsed.Options) << text;
        EXPECT_EQ(parsed.Options->Outside.Ads.Fill, fill) << text;
    }
    const std::pair<const char*, Services::LocalTestStoreMode> stores[] = {{"ok", Services::LocalTestStoreMode::Ok},
                                                                           {"fail", Services::LocalTestStoreMode::Fail},
                                                                           {"cancel", Services::LocalTestStoreMode::Cancel}};
    for (const auto& [text, mode] : stores) {
        auto parsed = ParseArgs({"--store", text});
        ASSERT_TRUE(parsed.Options) << text;
        EXPECT_EQ(parsed.Options->Outside.Store, mode) << text;
    }
    auto single = ParseArgs({"--single-thread"});
    ASSERT_TRUE(single.Options);
    EXPECT_FALSE(single.Options->Outside.Ads.WorkerThread);
}

TEST(CommandLine, AStandInModeThatIsNoneOfItsWordsStopsTheRun) {
    // Both switches are tried with a wrong word and with no word. "OK" fails although "ok" is
    // valid, so case matters. The first element spells out its type because the braces after it
    // take theirs from it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--ads", "maybe"}, {"--ads"}, {"--store", "OK"}, {"--store"}}) {
        auto parsed = ParseArgs(args);
        EXPECT_FALSE(parsed.Options) << args[0];
        EXPECT_EQ(parsed.ExitCode, 1) << args[0];
        EXPECT_NE(parsed.Output.find(args[0]), std::string::npos) << "the message names the switch";
    }
    std::string help = ParseArgs({"--help"}).Output;
    for (const char* option : {"--ads MODE", "--store MODE", "--single-thread"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLine, AnalyticsAreOnUnlessSwitchedOffAndTheLanguageIsTakenAsGiven) {
    auto plain = ParseArgs({"--headless"});
    ASSERT_TRUE(plain.Options);
    EXPECT_TRUE(plain.Options->Analytics);
    // An empty language means that none was given. That is why an explicit empty --language is
    // refused below: it would look the same as leaving the switch out.
    EXPECT_EQ(plain.Options->Language, "");
    auto off = ParseArgs({"--analytics", "off", "--language", "German"});
    ASSERT_TRUE(off.Options);
    EXPECT_FALSE(off.Options->Analytics);
    EXPECT_EQ(off.Options->Language, "German");
    EXPECT_TRUE(ParseArgs({"--analytics", "on"}).Options->Analytics);
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"--analytics"}, {"--analytics", "no"}, {"--analytics", "OFF"}, {"--language"}, {"--language", ""}}) {
        auto result = ParseArgs(args);
        EXPECT_FALSE(result.Options) << args.back();
        EXPECT_EQ(result.ExitCode, 1) << args.back();
        // The first argument is the switch itself, which the message must name; the last one, used
        // in the failure texts above, may be an empty value.
        EXPECT_NE(result.Output.find(args.front()), std::string::npos) << result.Output;
    }
}
