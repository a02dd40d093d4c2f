/*
 * Checks the helpers that turn written line breaks into real ones, fill numbered placeholders and
 * list which numbers a pattern uses.
 */
#include "localization/StringExtension.h"

#include <gtest/gtest.h>

using LocalizeService::StringExtension;

TEST(StringExtension, ParceNewLineTurnsBackslashNIntoALineBreak) {
    EXPECT_EQ(StringExtension::ParceNewLine(""), "");
    EXPECT_EQ(StringExtension::ParceNewLine("a\\nb\\n"), "a\nb\n");
    // Only a backslash followed by n is replaced; other pairs and a lone backslash at the end
    // stay.
    EXPECT_EQ(StringExtension::ParceNewLine("a\\tb\\"), "a\\tb\\");
}

TEST(StringExtension, FormatFillsNumberedPlaceholders) {
    struct Case {
        const char* Pattern;
        std::vector<std::string> Arguments;
        const char* Result;
    };
    // A number without an argument, a name that is no number and an unclosed brace are left as
    // written. Doubled braces become single ones and are not filled.
    const std::vector<Case> cases = {
        {"Level {0} complete!", {"3"}, "Level 3 complete!"},
        {"{1} of {0}, {1}", {"a", "b"}, "b of a, b"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"{{0}} is a brace", {"x"}, "{0} is a brace"},
        {"{x} {0", {"a"}, "{x} {0"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtension::Format(c.Pattern, c.Arguments), c.Result) << c.Pattern;
}

TEST(StringExtension, PlaceholdersAreListedOnceInOrder) {
    // The order is by number, not by place in the text: 1 comes first here, yet the result is 0,
    // 1.
    EXPECT_EQ(StringExtension::Placeholders("{1} and {0} and {1}"), (std::vector<int>{0, 1}));
    EXPECT_TRUE(StringExtension::Placeholders("{{0}} none {x}").empty());
}
