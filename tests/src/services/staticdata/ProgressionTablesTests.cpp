/*
 * Checks the tables that drive progress: orders, game levels, player levels, the starting board
 * and the characters' earnings. Each test writes a small text, loads it through Table and compares
 * the parsed objects, or takes the message of a failed load from LoadError. Errors raised later,
 * by a lookup on a loaded table, go through MessageOf instead. The tables number their rows
 * differently: the game level comes from the order ID in one and from the row's position in
 * another, and the starting board has no header, so its first line is row 0.
 */
#include "TableTestSupport.h"

#include "services/staticdata/tables/CharactersDB.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/LevelUpDB.h"
#include "services/staticdata/tables/TasksDB.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Services;
using Core::ItemAmount;
using Core::ItemData;
using Core::ItemType;
using Core::Vector2Int;
using TableTestSupport::LoadError;
using TableTestSupport::Table;

namespace {

const char* TaskHeader = "ID,Character,Item1,Item2,Experience,RewardID\n";

// Runs the action and returns the text of the standard exception it throws. If nothing is thrown
// the result is "no error", which matches none of the expected messages, so a missing exception
// fails the comparison.
template <typename F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(TasksDBTests, DashAndEmptyCellsRequestNothing) {
    // The game level is the second part of the order ID, so the first three rows form level 1 and
    // task_2_1 alone forms level 2.
    TasksDB db(Table("Tasks", std::string(TaskHeader) + "task_1_1,billy,weapon_2;1,-,3,energy_1\n"
                                                        "task_1_2,rebekka,food_3;2,,4,experience_1\n"
                                                        "task_1_3,billy,weapon_4;1,food_2;3,9,ammunition_2\n"
                                                        "task_2_1,billy,-,cloth_2;1,2,energy_1"));
    std::vector<TaskConfig> level1 = db.GetLevelTasks(1).TaskConfigsList();
    ASSERT_EQ(level1.size(), 3u);
    EXPECT_EQ(level1[0].ItemAmounts(), (std::vector<ItemAmount>{ItemAmount(ItemData(1, 2), 1)}));
    // A blank or dash leaves no placeholder behind: the list has one entry and not two. When both
    // cells are filled, the first column's item comes first.
    EXPECT_EQ(level1[1].ItemAmounts(), (std::vector<ItemAmount>{ItemAmount(ItemData(2, 3), 2)}));
    EXPECT_EQ(level1[2].ItemAmounts(), (std::vector<ItemAmount>{ItemAmount(ItemData(1, 4), 1), ItemAmount(ItemData(2, 2), 3)}));
    EXPECT_EQ(level1[2].Character(), "billy");
    EXPECT_EQ(level1[2].ExperienceReward(), 9);
    ASSERT_EQ(level1[2].RewardItemsList().RewardItems().size(), 1u);
    // The reward cell holds only an ID, so the amount is 1. Category 6 is ammunition.
    EXPECT_EQ(level1[2].RewardItemsList().RewardItems()[0], Data::RewardItem(ItemData(6, 2), 1));
    EXPECT_EQ(db.GetLevelTasks(2).TaskConfigsList()[0].ItemAmounts(), (std::vector<ItemAmount>{ItemAmount(ItemData(3, 2), 1)}));
    EXPECT_EQ(db.GetLevelTasks(1).GetConfigById("task_1_2")->Character(), "rebekka");
    // An order is found by its whole ID; the shared beginning of three IDs matches none of them.
    EXPECT_FALSE(db.GetLevelTasks(1).GetConfigById("task_1_").has_value());
}

TEST(TasksDBTests, CountsOrdersSinceTheFirstLevel) {
    TasksDB db(Table("Tasks", std::string(TaskHeader) + "task_1_1,billy,weapon_2;1,-,3,energy_1\n"
                                                        "task_1_2,billy,weapon_2;1,-,3,energy_1\n"
                                                        "task_2_1,billy,weapon_2;1,-,3,energy_1\n"
                                                        "task_4_1,billy,weapon_2;1,-,3,energy_1"));
    EXPECT_EQ(db.TotalTasksCountSinceFirstLevel(0), 0);
    // Level 1 has two orders and level 2 has one, which gives 3. Level 0 lies before the first
    // level, so its total is 0 and no error.
    EXPECT_EQ(db.TotalTasksCountSinceFirstLevel(2), 3);
    EXPECT_EQ(MessageOf([&] { db.TotalTasksCountSinceFirstLevel(3); }), "lastIncludedLevel");
    EXPECT_THROW(db.TotalTasksCountSinceFirstLevel(4), std::out_of_range); // level 3 is missing below it
    EXPECT_THROW(db.GetLevelTasks(3), std::out_of_range);
}

TEST(TasksDBTests, BadRowsNameTheirCell) {
    struct Case {
        std::string row;
        std::string message;
    };
    // The level has to be a number in the ID's second part, so "task" and "task_x_1" both fail. An
    // item cell may be a dash, but once it names an item it needs an amount of at least 1.
    // Experience and reward must be filled in.
    const Case cases[] = {
        {"task,billy,weapon_2;1,-,3,energy_1",
         "Tasks.csv row 1 column 0: expected an order ID with its game level second, like \"task_3_1\", found \"task\""},
        {"task_x_1,billy,weapon_2;1,-,3,energy_1",
         "Tasks.csv row 1 column 0: expected an order ID with its game level second, like \"task_3_1\", found \"task_x_1\""},
        {"task_1_1,billy,weapon_2,-,3,energy_1",
         "Tasks.csv row 1 column 2: expected an item ID and an amount of 1 or more, like \"weapon_2;1\", found \"weapon_2\""},
        {"task_1_1,billy,weapon_2;1,food_1;0,3,energy_1",
         "Tasks.csv row 1 column 3: expected an item ID and an amount of 1 or more, like \"weapon_2;1\", found \"food_1;0\""},
        {"task_1_1,billy,weapon_2;1,-,,energy_1", "Tasks.csv row 1 column 4: expected a whole number, found nothing"},
        {"task_1_1,billy,weapon_2;1,-,3,", "Tasks.csv row 1 column 5: expected an item ID, found nothing"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadError<TasksDB>(TaskHeader + c.row), c.message) << c.row;
}

TEST(TasksDBTests, ParsesOneRequirementCell) {
    // The parser is static and can be tried without a table. It throws a plain invalid_argument,
    // while the load cases above show the same faults reported with their row and column.
    EXPECT_EQ(TasksDB::GetItemAmount("cloth_gd_2;3"), ItemAmount(ItemData(ItemType::GeneratorDetail, 3, 2, false), 3));
    EXPECT_THROW(TasksDB::GetItemAmount("cloth_2"), std::invalid_argument);
    EXPECT_THROW(TasksDB::GetItemAmount("cloth_2;-1"), std::invalid_argument);
}

TEST(GameLevelsDBTests, RowNumberIsTheLevelAndEmptyMarkersLeaveItUndefined) {
    GameLevelsDB db(Table("GameLevels", "Level,Title,Notes,Reward,Zombie\n"
                                        "level_1,,,food_g_1,\n"
                                        "level_2,,,cloth_gd_1;energy_2;energy_2,zombie_1\n"
                                        ",,,weapon_1,zombie_5\n"
                                        "level_4,,,,zombie_2"));
    // The third row has no name in its first column, so level 3 does not exist and the total is 3.
    // The row still counts for numbering, which keeps the last one at level 4.
    EXPECT_EQ(db.TotalLevelsCount(), 3);
    EXPECT_EQ(db.GetLevelConfig(1).Reward().Items(), (std::vector<ItemData>{ItemData(ItemType::Generator, 2, 1, false)}));
    // Both energy_2 entries survive, because a reward is a list and repeated items are separate
    // pieces.
    EXPECT_EQ(db.GetLevelConfig(2).Reward().Items(),
              (std::vector<ItemData>{ItemData(ItemType::GeneratorDetail, 3, 1, false), ItemData(5, 2), ItemData(5, 2)}));
    EXPECT_TRUE(db.GetLevelConfig(4).Reward().RewardItems().empty());
    EXPECT_EQ(MessageOf([&] { db.GetLevelConfig(3); }), "level");
    // The map leads from zombie number to game level: zombie 1 belongs to level 2 and zombie 2 to
    // level 4. The marker zombie_5 is dropped together with its skipped row.
    EXPECT_EQ(db.ZombiesToKill(), (std::map<int, int>{{1, 2}, {2, 4}}));
}

TEST(GameLevelsDBTests, ZombieMarkersMustEndInADistinctDigit) {
    const std::string header = "Level,Title,Notes,Reward,Zombie\n";
    // Only the ending of the marker identifies the zombie, so boss_1 clashes with zombie_1 in
    // spite of its different name.
    EXPECT_EQ(LoadError<GameLevelsDB>(header + "level_1,,,,zombie_1\nlevel_2,,,,boss_1"),
              "GameLevels.csv row 2 column 4: zombie 1 is already killed by game level 1");
    EXPECT_EQ(LoadError<GameLevelsDB>(header + "level_1,,,,zombie"),
              "GameLevels.csv row 1 column 4: expected a zombie marker ending in its number, like \"zombie_3\", found "
              "\"zombie\"");
}

TEST(LevelUpDBTests, RowsWithoutExpAreSkippedAndDuplicatesFail) {
    LevelUpDB db(Table("LevelUp", "Level,Exp,Reward\n1,0,\n2,,energy_1\n3,30,energy_2;weapon_gd_1"));
    // The blank Exp drops level 2 along with its reward, while the 0 of level 1 is a real value
    // and stays. Level 3 therefore sits at index 1, so code must not use the index as the level.
    ASSERT_EQ(db.LevelUpConfigs().size(), 2u);
    EXPECT_EQ(db.LevelUpConfigs()[1].Level(), 3);
    EXPECT_EQ(db.LevelUpConfigs()[1].Exp(), 30);
    EXPECT_EQ(db.LevelUpConfigs()[1].Reward().RewardItems().size(), 2u);
    EXPECT_EQ(db.Find(2), nullptr);
    EXPECT_EQ(LoadError<LevelUpDB>("Level,Exp,Reward\n1,0,\n1,10,"),
              "LevelUp.csv row 2 column 0: player level 1 already has row 1");
}

TEST(InitialCellsDataTests, FirstLineIsTheTopRowAndCellsComeBottomRowFirst) {
    // Player level 2 holds the top-left corner and the bottom-right corner; the rest is level 1.
    std::string text;
    for (int line = 0; line < 7; ++line) {
        for (int x = 0; x < 7; ++x) {
            // A field holds the player level, the lock flag and the item. Thus "2;1;weapon_3"
            // opens at player level 2 and contains a locked weapon_3.
            std::string field = "1;0;empty";
            if (line == 0 && x == 0) field = "2;1;weapon_3";
            if (line == 6 && x == 6) field = "2;0;food_g_1";
            if (line == 6 && x == 0) field = "1;1;empty";
            text += field + (x < 6 ? "," : "");
        }
        if (line < 6) text += "\n";
    }
    InitialCellsData data(Table("InitialCells", text));
    const auto& level2 = data.GetInitialCellsForLevel(2).UnlockedCellsWithContent();
    ASSERT_EQ(level2.size(), 2u);
    // The file's last line is y = 0 and its first line is y = 6. Cells are listed from the bottom
    // up, so the corner (6, 0) comes before (0, 6).
    EXPECT_EQ(level2[0].Coord(), Vector2Int(6, 0));
    EXPECT_EQ(level2[0].ItemData(), ItemData(ItemType::Generator, 2, 1, false));
    EXPECT_EQ(level2[1].Coord(), Vector2Int(0, 6));
    EXPECT_EQ(level2[1].ItemData(), ItemData(ItemType::Standard, 1, 3, true));

    const auto& level1 = data.GetInitialCellsForLevel(1).UnlockedCellsWithContent();
    // The grid has 7 * 7 = 49 cells, and the two corners of level 2 leave 47.
    ASSERT_EQ(level1.size(), 47u);
    EXPECT_EQ(level1[0].Coord(), Vector2Int(0, 0));
    EXPECT_EQ(level1[0].ItemData(), ItemData()); // the lock flag of an empty cell is ignored
    // The bottom row gives only six cells to level 1, x from 0 to 5 at indices 0 to 5, because (6,
    // 0) belongs to level 2. Index 6 is thus the start of the next row.
    EXPECT_EQ(level1[6].Coord(), Vector2Int(0, 1));
    EXPECT_EQ(MessageOf([&] { data.GetInitialCellsForLevel(3); }), "level3");
}

TEST(InitialCellsDataTests, OnlySevenLinesOfSevenFieldsAreRead) {
    std::string row = "1;0;empty,1;0;empty,1;0;empty,1;0;empty,1;0;empty,1;0;empty,1;0;empty";
    std::string seven;
    for (int line = 0; line < 7; ++line) seven += row + "\n";
    // The eighth line would be a malformed cell if it were parsed, so a successful load proves
    // that reading stops after seven.
    InitialCellsData data(Table("InitialCells", seven + "not a cell,at all"));
    EXPECT_EQ(data.GetInitialCellsForLevel(1).UnlockedCellsWithContent().size(), 49u);

    std::string six;
    for (int line = 0; line < 6; ++line) six += row + "\n";
    EXPECT_EQ(LoadError<InitialCellsData>(six), "InitialCells.csv: expected at least 7 lines, found 6");
    std::string bad = seven;
    // Replaces the nine characters of the first field, which leaves it with two parts where three
    // are needed.
    bad.replace(bad.find("1;0;empty"), 9, "1;empty");
    EXPECT_EQ(LoadError<InitialCellsData>(bad),
              "InitialCells.csv row 0 column 0: expected \"player level;lock flag;item ID or empty\", found \"1;empty\"");
}

TEST(CharactersDBTests, EarningsPerMinuteUseWholePayouts) {
    CharactersDB db(Table("CharacterConfigs", "Name,EarnCount,IdleTime\nbilly,5,7\nrebekka,5,30\n,1,1\nmarco,3,61"));
    EXPECT_EQ(db.CharacterConfigs().size(), 3u);
    // Billy completes 60 / 7 = 8 whole payouts of 5 a minute, which makes 40; counting the
    // fraction would give about 42. Marco needs 61 seconds for one payout and so earns 0.
    EXPECT_EQ(db.GetCharacterConfig("billy").EarnPerMinute(), 40);
    EXPECT_EQ(db.GetCharacterConfig("rebekka").EarnPerMinute(), 10);
    EXPECT_EQ(db.GetCharacterConfig("marco").EarnPerMinute(), 0);
    EXPECT_EQ(MessageOf([&] { db.GetCharacterConfig("zed"); }), "name");
}

TEST(CharactersDBTests, PayoutsNeedAtLeastOneSecond) {
    // Earnings count how often the idle time fits into a minute, which has no answer for 0
    // seconds. A blank cell is not taken as 0 and gets its own message.
    EXPECT_EQ(LoadError<CharactersDB>("Name,EarnCount,IdleTime\nbilly,5,0"),
              "CharacterConfigs.csv row 1 column 2: expected seconds between payouts of 1 or more, found \"0\"");
    EXPECT_EQ(LoadError<CharactersDB>("Name,EarnCount,IdleTime\nbilly,5,"),
              "CharacterConfigs.csv row 1 column 2: expected a whole number, found nothing");
}
