/*
 * Runs the data checker over the shipped tables, first untouched and then with faults planted in
 * copies of their text. The helpers edit one line of a table, ShippedTablesWith puts the edited
 * text in place of the shipped one, and the checker's problems are turned into strings and
 * searched for the exact message. Rows and columns in the messages count from 0, with the header
 * as row 0. Because the edits are anchored to rows of the real tables, changing those rows can
 * mean changing these tests too.
 */
#include "TableTestSupport.h"

#include "services/staticdata/checks/DataChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace Services;
using TableTestSupport::ShippedTablesWith;
using TableTestSupport::ShippedText;

namespace {

std::vector<std::string> Lines(const std::vector<DataProblem>& problems) {
    std::vector<std::string> lines;
    for (const DataProblem& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

// No problems give an empty string, so a comparison with "" passes on good tables and prints the
// full list of problems on bad ones.
std::string Joined(const std::vector<std::string>& lines) {
    std::ostringstream text;
    for (const std::string& line : lines) text << line << '\n';
    return text.str();
}

// The row (0 = first line) of the first line starting with `prefix`.
int RowStarting(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    std::string line;
    for (int row = 0; std::getline(lines, line); ++row) {
        // With position 0, rfind can match just at the start of the line, which makes this a
        // prefix test.
        if (line.rfind(prefix, 0) == 0) return row;
    }
    // Records the failure without stopping the test. The -1 then ends up in the expected message,
    // which matches no real row.
    ADD_FAILURE() << "no line starts with " << prefix;
    return -1;
}

// The shipped text of a table with the first line starting with `prefix` changed.
std::string WithLine(const std::string& name, const std::string& prefix, const std::string& from, const std::string& to) {
    std::string text = ShippedText(name);
    // The newline in front ties the prefix to the start of a line, so the header, which has none
    // before it, cannot be found this way.
    size_t start = text.find("\n" + prefix);
    EXPECT_NE(start, std::string::npos) << prefix;
    // The search begins at the wanted line but does not stop at its end, so `from` has to occur in
    // that line; otherwise a later row would be changed.
    size_t at = text.find(from, start);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Takes out the newline before the line together with its text, so the rows below move up by one
// and no blank row is left. For the last line without a newline after it, end is npos and the
// erase runs to the end of the text.
std::string WithoutLine(const std::string& name, const std::string& prefix) {
    std::string text = ShippedText(name);
    size_t start = text.find("\n" + prefix);
    EXPECT_NE(start, std::string::npos) << prefix;
    size_t end = text.find('\n', start + 1);
    return text.erase(start, end - start);
}

} // namespace

TEST(DataCheckerTests, TheShippedTablesHaveNoProblem) {
    DataChecker checker{DirectoryTableTextLoader(DUSTLANTERN_RESOURCES_DIR)};
    EXPECT_EQ(Joined(Lines(checker.Check())), "");
}

TEST(DataCheckerTests, NamesTheRowAndColumnOfEachPlantedFault) {
    // The unchanged texts are kept for looking up row numbers, so most expected messages stay
    // right when rows are added above.
    std::string tasks = ShippedText("Tasks");
    std::string items = ShippedText("ItemConfigs");
    std::string generators = ShippedText("Generators");
    std::string noToolShedItems = generators;
    // Finds the first quoted field in the Tool Shed row and erases it with both quotes. For "a,b"
    // the closing quote is 4 places after the opening one, so 5 characters go. The commas around
    // the field stay, which leaves column 4 empty and the later columns in place.
    size_t quote = noToolShedItems.find('"', noToolShedItems.find("\nTool Shed,"));
    noToolShedItems.erase(quote, noToolShedItems.find('"', quote + 1) - quote + 1);
    struct Case {
        const char* name;
        ShippedTablesWith tables;
        std::string expected;
    };
    // Where a fault lies between two rows, the message names one and mentions the other: a missing
    // weapon_7 is reported at weapon_6, which merges into it, and a repeated order ID at its
    // second use. The row of weapon_6 can be looked up in the full table because it stands above
    // the removed line.
    Case cases[] = {
        {"bad ID", ShippedTablesWith().Replace("Tasks", WithLine("Tasks", "task_2_1,", "food_2;1", "food_12;1")),
         "Tasks.csv row " + std::to_string(RowStarting(tasks, "task_2_1,")) +
             " column 2: food_12 is not an item: food has items 1 to 10"},
        {"missing item row", ShippedTablesWith().Replace("ItemConfigs", WithoutLine("ItemConfigs", "Pistol,weapon_7,")),
         "ItemConfigs.csv row " + std::to_string(RowStarting(items, "Crossbow,weapon_6,")) +
             " column 1: weapon_6 merges into weapon_7, which has no row in ItemConfigs.csv"},
        {"unreachable order item", ShippedTablesWith().Replace("Tasks", WithLine("Tasks", "task_3_2,", "food_4;1", "cloth_6;1")),
         "Tasks.csv row " + std::to_string(RowStarting(tasks, "task_3_2,")) +
             " column 2: cloth_6 cannot be made by game level 3 from the generators and items given before it"},
        {"duplicate level", ShippedTablesWith().Replace("GameLevels", WithLine("GameLevels", "level_7,", "level_7", "level_6")),
         "GameLevels.csv row 7 column 0: marks game level 6, but this row is game level 7"},
        {"duplicate order ID", ShippedTablesWith().Replace("Tasks", WithLine("Tasks", "task_2_2,", "task_2_2", "task_2_1")),
         "Tasks.csv row " + std::to_string(RowStarting(tasks, "task_2_2,")) + " column 0: order ID task_2_1 repeats row " +
             std::to_string(RowStarting(tasks, "task_2_1,"))},
        {"unknown survivor", ShippedTablesWith().Replace("Tasks", WithLine("Tasks", "task_2_2,", "billy", "bily")),
         "Tasks.csv row " + std::to_string(RowStarting(tasks, "task_2_2,")) +
             " column 1: \"bily\" has no row in CharacterConfigs.csv"},
        {"empty generator list", ShippedTablesWith().Replace("Generators", noToolShedItems),
         "Generators.csv row " + std::to_string(RowStarting(generators, "Tool Shed,")) +
             " column 4: the generator produces nothing; list its items"},
        {"free slot after a priced one", ShippedTablesWith().Replace("Backpack", WithLine("Backpack", "slot_5,", "40", "0")),
         "Backpack.csv row 5 column 1: slot 5 is free but slot 4 before it is priced; free slots must come first"},
        {"negative price", ShippedTablesWith().Replace("ItemConfigs", WithLine("ItemConfigs", "Apple,", ",2,13,", ",2,-13,")),
         "ItemConfigs.csv row " + std::to_string(RowStarting(items, "Apple,")) +
             " column 7: expected a price of 0 or more, found -13"},
        {"order level without a level row",
         ShippedTablesWith().Replace("Tasks", WithLine("Tasks", "task_36_1,", "task_36_1", "task_37_1")),
         "Tasks.csv row " + std::to_string(RowStarting(tasks, "task_36_1,")) +
             " column 0: game level 37 has no row in GameLevels.csv"},
        {"load error", ShippedTablesWith().Replace("Generators", WithLine("Generators", "Armoury,", "15 min,8", "15 min,x")),
         "Generators.csv row " + std::to_string(RowStarting(generators, "Armoury,")) +
             " column 9: expected a whole number, found \"x\""},
    };
    for (Case& c : cases) {
        DataChecker checker(c.tables);
        std::vector<std::string> lines = Lines(checker.Check());
        // One planted fault may cause further problems, so the expected line has to be among those
        // found but need not be the only one.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected), lines.end())
            << c.name << ": expected\n  " << c.expected << "\ngot\n"
            << Joined(lines);
    }
}

TEST(DataCheckerTests, ReportsBoardRegionsAndLevelGaps) {
    std::string cells = ShippedText("InitialCells");
    std::string noLevel7;
    // Turns player level 7 into 8 wherever it opens a cell's field. The "7;" counts just at the
    // start of the text or after a comma or newline, so 7;0;empty becomes 8;0;empty while the 7 in
    // 17;0;empty is left alone. The test for i == 0 comes first and keeps cells[i - 1] within the
    // text.
    for (size_t i = 0; i < cells.size(); ++i) {
        bool fieldStart = i == 0 || cells[i - 1] == ',' || cells[i - 1] == '\n';
        noLevel7 += (fieldStart && cells.compare(i, 2, "7;") == 0) ? '8' : cells[i];
    }
    std::string levels = ShippedText("GameLevels");
    // The + 1 steps over the newline, and 7 is the length of "level_5". The row itself stays with
    // an empty first field, so later rows keep their numbers and level 5 becomes a gap.
    levels.replace(levels.find("\nlevel_5,") + 1, 7, "");
    DataChecker checker(ShippedTablesWith().Replace("InitialCells", noLevel7).Replace("GameLevels", levels));
    std::vector<std::string> lines = Lines(checker.Check());
    // The first two messages come from the one edit of the cells: level 7 now opens nothing, and
    // level 8 is outside the allowed range.
    for (const std::string& expected : {
             std::string("InitialCells.csv: player level 7 opens no cell; each of player levels 1 to 7 opens part of the board"),
             std::string("InitialCells.csv row 0 column 3: player level 8 never opens a cell; use 1 to 7"),
             std::string("GameLevels.csv row 5 column 0: game level 5 is not defined but later levels are; mark every row "
                         "up to the last level"),
         }) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\ngot\n" << Joined(lines);
    }
}

TEST(DataCheckerTests, AMissingTableIsOneProblemAndTheOthersAreStillChecked) {
    DataChecker checker(
        ShippedTablesWith().Remove("Backpack").Replace("Tasks", WithLine("Tasks", "task_2_1,", "food_2;1", "food_12;1")));
    std::vector<std::string> lines = Lines(checker.Check());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Backpack.csv: resource not found"), lines.end()) << Joined(lines);
    // Counted rather than searched for: the fault in Tasks must be reported although Backpack is
    // missing, and must not be reported twice.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("food_12") != std::string::npos; }),
              1);
}

// The guided first minutes point at fixed cells of the level-1 board: a board or a first
// generator that no longer fits them is named.
TEST(DataCheckerTests, TheLevelOneBoardMustFitTheTutorial) {
    struct Case {
        const char* what;
        std::string table;
        std::string text;
        std::string expected;
    };
    // Row 5 of InitialCells is the board's row 1 (bottom row last): generator, two empty cells, food_3.
    std::string cells = ShippedText("InitialCells");
    // Looks for the whole start of the generator's row first and for `from` after that, because a
    // short piece such as ",1;0;food_3" may also occur in an earlier row.
    auto rowWith = [&](const std::string& from, const std::string& to) {
        std::string text = cells;
        size_t at = text.find("1;0;weapon_g_1,1;0;empty,1;0;empty,1;0;food_3");
        EXPECT_NE(at, std::string::npos);
        size_t part = text.find(from, at);
        return text.replace(part, from.size(), to);
    };
    // The middle number of a cell marks it as webbed, so 1;0 turned into 1;1 webs it. The messages
    // give cells as column and row, both from 0: (3, 1) is the fourth cell of the row edited
    // above. Three cases change the board and the last one changes the first order.
    const Case cases[] = {
        {"the generator is webbed", "InitialCells", rowWith("1;0;weapon_g_1", "1;1;weapon_g_1"),
         "InitialCells.csv: tutorial cell (0, 1): the generator step taps an unlocked generator, but it holds weapon_g_1 "
         "(webbed)"},
        {"a merge cell is taken", "InitialCells", rowWith("1;0;weapon_g_1,1;0;empty", "1;0;weapon_g_1,1;0;food_1"),
         "InitialCells.csv: tutorial cell (1, 1): the generator fills the first merge cell, but it holds food_1"},
        {"the free item is webbed too", "InitialCells", rowWith(",1;0;food_3", ",1;1;food_3"),
         "InitialCells.csv: tutorial cell (3, 1): the web step drags a free item, but it holds food_3 (webbed)"},
        {"the first order asks for something else", "Tasks", WithLine("Tasks", "task_1_1,", "weapon_2;1", "weapon_3;1"),
         "Tasks.csv: tutorial: the first order task_1_1 must ask for weapon_2, the merge of weapon_g_1's first two items"},
    };
    for (const Case& c : cases) {
        DataChecker checker(ShippedTablesWith().Replace(c.table, c.text));
        std::vector<std::string> lines = Lines(checker.Check());
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected), lines.end()) << c.what << "\ngot\n" << Joined(lines);
    }
}
