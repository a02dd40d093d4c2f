/*
 * Checks that the static tables load from the resource directory and that a bad table stops
 * loading with one readable line. A failing case wraps the shipped tables, replaces or removes a
 * single one, and hands the wrapper to the provider. The provider's constructor does the loading
 * and throws TableLoadError, so building it is the whole test.
 */
#include "TableTestSupport.h"

#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/BackpackDB.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/staticdata/tables/TasksDB.h"

#include <gtest/gtest.h>

using namespace Services;
using TableTestSupport::ShippedTablesWith;

TEST(StaticDataProviderTests, LoadsTheShippedTables) {
    StaticDataProvider provider{DirectoryTableTextLoader(DUSTLANTERN_RESOURCES_DIR)};
    EXPECT_EQ(provider.BackpackInitialUnlockCellsCount(), provider.BackpackDB().InitialUnlockCellsCount());
    EXPECT_GT(provider.BackpackInitialUnlockCellsCount(), 0);
    EXPECT_GE(provider.GameLevelsDB().TotalLevelsCount(), 30);
    EXPECT_NO_THROW(provider.TasksDB().GetLevelTasks(1));
    EXPECT_NO_THROW(provider.InitialCellsData().GetInitialCellsForLevel(1));
}

TEST(StaticDataProviderTests, AMissingOrBrokenTableStopsLoadingWithOneClearLine) {
    struct Case {
        ShippedTablesWith tables;
        std::string message;
    };
    // Positions in a message count from zero, with the header as row 0: in
    // "Slot,Price\nslot_1,free" the word free is at row 1, column 1.
    Case cases[] = {
        {ShippedTablesWith().Remove("Tasks"), "Tasks.csv: resource not found"},
        {ShippedTablesWith().Replace("Backpack", "Slot,Price\nslot_1,free"),
         "Backpack.csv row 1 column 1: expected a whole number, found \"free\""},
        {ShippedTablesWith().Replace("LevelUp", "Level,Exp\n1,0"), "LevelUp.csv: expected at least 3 columns, found 2"},
    };
    for (const Case& c : cases) {
        try {
            StaticDataProvider provider(c.tables);
            // ADD_FAILURE records the miss and lets the remaining cases run; FAIL would leave the
            // test.
            ADD_FAILURE() << "expected a load error: " << c.message;
        } catch (const TableLoadError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// A huge or binary cell is quoted as a short, printable excerpt: the error stays one line.
TEST(StaticDataProviderTests, AHugeBadCellIsQuotedAsAShortExcerpt) {
    // 10 * 1024 * 1024 gives the 10485760 bytes that the message must report.
    std::string huge(10 * 1024 * 1024, 'x');
    huge[3] = '\x01';
    // The byte is still x here, so it becomes 0x7F. The cell now starts with xxx and two
    // unprintable bytes, which must come out as visible escapes.
    huge[4] = '\n' == huge[4] ? 'y' : '\x7f';
    try {
        StaticDataProvider provider(ShippedTablesWith().Replace("Backpack", "Slot,Price\nslot_1," + huge));
        FAIL() << "expected a load error";
    } catch (const TableLoadError& error) {
        std::string message = error.what();
        EXPECT_LT(message.size(), 200u) << message.substr(0, 300);
        EXPECT_EQ(message.rfind("Backpack.csv row 1 column 1: expected a whole number, found \"xxx\\x01\\x7Fxxx", 0), 0u)
            << message;
        EXPECT_NE(message.find("(10485760 bytes)"), std::string::npos) << message;
    }
}
