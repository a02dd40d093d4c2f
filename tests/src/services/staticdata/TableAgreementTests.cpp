/*
 * Holds the game's loader and the two table checkers to one verdict. Cases() gives copies of the
 * shipped tables with one table spoiled; each copy goes to StaticDataProvider (through GameError),
 * to TableValidator and to DataChecker, and the first problem of each must be the same line. Two
 * further tests cover the accepting side, where the game starts and DataChecker lists nothing. The
 * edits search for exact text in the shipped tables and the expected lines name exact rows, so a
 * change to those tables can call for a change here.
 */
#include "TableTestSupport.h"

#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/checks/DataChecker.h"
#include "services/staticdata/checks/TableValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Services;
using TableTestSupport::ShippedTablesWith;
using TableTestSupport::ShippedText;

namespace {

// The shipped text of a table with the first occurrence of `from` replaced.
std::string Edited(const std::string& name, const std::string& from, const std::string& to) {
    // A missing `from` is recorded as a failure and the text comes back unedited; the case then
    // also fails at the validator's empty list instead of passing by chance.
    std::string text = ShippedText(name);
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << name << " has no " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string HeaderOnly(const std::string& name) {
    std::string text = ShippedText(name);
    // The line break is left out. With no break in the text, find gives npos and substr returns
    // all of it.
    return text.substr(0, text.find('\n'));
}

// What the game says when it starts on these tables: "" when it starts.
std::string GameError(const TableTextLoader& tables) {
    // Only TableLoadError is turned into text; another exception escapes and fails the test.
    try {
        StaticDataProvider provider(tables);
        return "";
    } catch (const TableLoadError& error) {
        return error.what();
    }
}

struct Case {
    const char* name;
    // Each case holds its own copy, so the edits of one can't reach another.
    ShippedTablesWith tables;
    // The start of the one line the game stops with (and the checker's first problem).
    std::string expected;
};

std::vector<Case> Cases() {
    // Rows count from the header as row 0 and columns from zero, so in "task_1_1,billy," the name
    // is at row 1, column 1. 31536000 is 365 * 86400 seconds; the run of nines tried against it is
    // beyond a 64-bit integer too, so an overflow must not bring the value back into range. Rows
    // 48 and 7 depend on how many rows the shipped tables hold before them. The ",," line shows
    // that a row of empty cells defines no player level.
    return {
        {"timer beyond a year",
         ShippedTablesWith().Replace("Generators", Edited("Generators", ",300,5 min,", ",99999999999999999999,5 min,")),
         "Generators.csv row 1 column 7: expected a number of seconds from 0 to 31536000"},
        {"item count not a number", ShippedTablesWith().Replace("Generators", Edited("Generators", "\",12,30,", "\",twelve,30,")),
         "Generators.csv row 1 column 5: expected a whole number of items, found \"twelve\""},
        {"unknown kind",
         ShippedTablesWith().Replace("ItemConfigs", Edited("ItemConfigs", "weapon_1,weapon,item", "weapon_1,weapon,thing")),
         "ItemConfigs.csv row 1 column 3: unknown kind \"thing\""},
        {"kind of another item type",
         ShippedTablesWith().Replace("ItemConfigs", Edited("ItemConfigs", "weapon_1,weapon,item", "weapon_1,weapon,generator")),
         "ItemConfigs.csv row 1 column 3: says generator, but weapon_1 is an item"},
        {"wrong category",
         ShippedTablesWith().Replace("ItemConfigs", Edited("ItemConfigs", "weapon_1,weapon,", "weapon_1,food,")),
         "ItemConfigs.csv row 1 column 2: says category \"food\", but weapon_1 is weapon"},
        {"wrong generator category",
         ShippedTablesWith().Replace("Generators", Edited("Generators", "weapon_g_1,weapon,", "weapon_g_1,cloth,")),
         "Generators.csv row 1 column 2: says category \"cloth\", but weapon_g_1 is weapon"},
        {"unknown survivor", ShippedTablesWith().Replace("CharacterConfigs", ShippedText("CharacterConfigs") + "\nzed,1,20,New"),
         "CharacterConfigs.csv row 7 column 0: \"zed\" is no survivor the game can show"},
        {"a generator produces an item that does not exist",
         ShippedTablesWith().Replace("Generators", Edited("Generators", "\"weapon_1,weapon_1,", "\"weapon_99,weapon_1,")),
         "Generators.csv row 1 column 4: weapon_99 is not an item"},
        {"orders without their character",
         ShippedTablesWith().Replace("Tasks", Edited("Tasks", "task_1_1,billy,", "task_1_1,nobody,")),
         "Tasks.csv row 1 column 1: \"nobody\" has no row in CharacterConfigs.csv"},
        {"header-only generators", ShippedTablesWith().Replace("Generators", HeaderOnly("Generators")),
         "ItemConfigs.csv row 48 column 1: weapon_gd_3 merges into weapon_g_1, which has no row in Generators.csv"},
        {"header-only orders", ShippedTablesWith().Replace("Tasks", HeaderOnly("Tasks")), "Tasks.csv: no orders"},
        {"header-only items", ShippedTablesWith().Replace("ItemConfigs", HeaderOnly("ItemConfigs")),
         "Generators.csv row 1 column 1:"},
        {"header-only game levels", ShippedTablesWith().Replace("GameLevels", HeaderOnly("GameLevels")),
         "Tasks.csv row 1 column 0: game level 1 has no row"},
        {"header-only player levels", ShippedTablesWith().Replace("LevelUp", HeaderOnly("LevelUp")),
         "LevelUp.csv: no player level is defined"},
        {"player levels with no row", ShippedTablesWith().Replace("LevelUp", "Level,Exp,Reward\n,,"),
         "LevelUp.csv: no player level is defined"},
        {"header-only characters", ShippedTablesWith().Replace("CharacterConfigs", HeaderOnly("CharacterConfigs")),
         "Tasks.csv row 1 column 1:"},
        {"header-only board", ShippedTablesWith().Replace("InitialCells", ""), "InitialCells.csv: expected at least 7 lines"},
    };
}

} // namespace

// One judge: for each broken copy the game stops with the line the checker reports first,
// naming file, row and column where there is one.
TEST(TableAgreement, TheGameAndTheCheckerRejectTheSameTablesWithTheSameLine) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::string game = GameError(c.tables);
        std::vector<DataProblem> validator = TableValidator(c.tables).Validate();
        std::vector<DataProblem> checker = DataChecker(c.tables).Check();
        // front() on an empty list is undefined, so these two have to be ASSERT. A failure here
        // also ends the loop for the later cases.
        ASSERT_FALSE(validator.empty());
        ASSERT_FALSE(checker.empty());
        EXPECT_EQ(game, validator.front().ToString());
        EXPECT_EQ(checker.front().ToString(), validator.front().ToString());
        // rfind with start 0 can match only at the beginning, which makes this a prefix test; some
        // cases give just the file, row and column.
        EXPECT_EQ(game.rfind(c.expected, 0), 0u) << game;
    }
}

// Tables with no rows that the game can do without: both accept them.
TEST(TableAgreement, OptionalTablesMayBeEmptyForBoth) {
    for (const char* name : {"PurchaseConfigs", "BuyBulletsConfigsDB"}) {
        SCOPED_TRACE(name);
        // Replace returns a reference to the temporary, so the object is copied here before the
        // temporary goes.
        ShippedTablesWith tables = ShippedTablesWith().Replace(name, HeaderOnly(name));
        EXPECT_EQ(GameError(tables), "");
        EXPECT_TRUE(DataChecker(tables).Check().empty());
    }
}

TEST(TableAgreement, TheShippedTablesPassBoth) {
    ShippedTablesWith shipped;
    EXPECT_EQ(GameError(shipped), "");
    EXPECT_TRUE(DataChecker(shipped).Check().empty());
}
