/*
 * Pins two conversions: moments to and from seconds counted from the start of 1970, and table text
 * to int. Moments are wall-clock values, built here from local_days, so no time zone takes part.
 * Input that cannot be represented must throw, never clamp or wrap.
 */
#include "data/DataExtension.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using Data::DataExtension;
using namespace std::chrono;

TEST(DataExtensionTest, ReferenceIsTheStartOf1970) {
    Data::DateTime start = DataExtension::SecondsToDateTime(0.0);
    EXPECT_EQ(year_month_day(floor<days>(start)), 1970y / January / 1);
    EXPECT_EQ(DataExtension::ToSeconds(start), 0.0);
}

TEST(DataExtensionTest, WallClockValuesNeedNoTimeZone) {
    // 19782 days of 86400 seconds make 1709164800, and 13:45:10 adds 49510, which gives
    // 1709214310.
    Data::DateTime leapDay = local_days(2024y / February / 29) + 13h + 45min + 10s;
    EXPECT_EQ(DataExtension::ToLongSeconds(leapDay), 1709214310);
    EXPECT_EQ(DataExtension::SecondsToDateTime(1709214310), leapDay);
    EXPECT_EQ(DataExtension::SecondsToDateTime(std::int64_t{1709214310}), leapDay);
}

TEST(DataExtensionTest, FractionsAndTruncation) {
    struct Case {
        double seconds;
        std::int64_t whole;
    };
    // Whole seconds are cut toward zero, not rounded down: -1.5 gives -1 and -0.75 gives 0, where
    // a floor would give -2 and -1.
    for (Case c : {Case{1700000000.5, 1700000000}, Case{0.25, 0}, Case{-1.5, -1}, Case{-0.75, 0}, Case{59.999999, 59}}) {
        Data::DateTime time = DataExtension::SecondsToDateTime(c.seconds);
        // Doubles near 1.7e9 lie about 2.4e-7 apart, so the tolerance is just above what the type
        // can hold there.
        EXPECT_NEAR(DataExtension::ToSeconds(time), c.seconds, 1e-6) << c.seconds;
        EXPECT_EQ(DataExtension::ToLongSeconds(time), c.whole) << c.seconds;
    }
}

TEST(DataExtensionTest, ImpossibleMomentsThrow) {
    // NaN compares false with both bounds, so a check that only looks for values outside the range
    // would let it through.
    for (double seconds :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 1e300}) {
        EXPECT_THROW(DataExtension::SecondsToDateTime(seconds), std::out_of_range) << seconds;
    }
    EXPECT_THROW(DataExtension::SecondsToDateTime(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
}

TEST(DataExtensionTest, ParseIntAcceptsTableNumbers) {
    struct Case {
        const char* text;
        int value;
    };
    // Both ends of int are covered. The lowest is written as a subtraction because 2147483648
    // alone does not fit an int.
    for (Case c : {Case{"12", 12}, Case{"-3", -3}, Case{"+7", 7}, Case{" 5 ", 5}, Case{"0", 0}, Case{"2147483647", 2147483647},
                   Case{"-2147483648", -2147483647 - 1}}) {
        EXPECT_EQ(DataExtension::ParseInt(c.text), c.value) << c.text;
    }
}

TEST(DataExtensionTest, ParseIntRejectsEverythingElse) {
    // 2147483648 is one above the largest int. The last text is a byte-order mark before a digit,
    // with its literal split to keep the 1 out of the hex escape.
    for (const char* text : {"", " ", "1.5", "abc", "+-1", "--1", "2147483648", "0x10", "1 2", "7;2",
                             "\xef\xbb\xbf"
                             "1"}) {
        try {
            int value = DataExtension::ParseInt(text);
            // Records the failure without leaving the test, so the remaining texts still run.
            ADD_FAILURE() << "\"" << text << "\" read as " << value;
        } catch (const std::invalid_argument& error) {
            // The message quotes the text as given, with its spaces untrimmed.
            EXPECT_EQ(std::string(error.what()), std::string("not a number: \"") + text + "\"");
        }
    }
}

} // namespace
