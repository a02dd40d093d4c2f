/*
 * Loads the item, generator and category tables from short in-memory texts and checks what lookups
 * return and how a bad cell is reported. A passing case goes through Table into a database's
 * constructor, which parses the text, so load errors come out of construction. A failing case goes
 * through LoadError, which hands back the message to compare word for word. Items are named in two
 * ways that must agree: the text ID in a row, such as weapon_3, and the category and number in
 * code, such as ItemData(1, 3). CategoriesConfig takes no text, because its chain lengths are
 * built in.
 */
#include "TableTestSupport.h"

#include "data/items/ItemDataExtension.h"
#include "services/staticdata/tables/CategoriesConfig.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

using namespace Services;
using Core::ItemData;
using Core::ItemDataExtension;
using Core::ItemType;
using TableTestSupport::LoadError;
using TableTestSupport::Table;

namespace {

// Both headers end in a newline so that a test can append its rows directly. Columns are counted
// from 0 in load errors, which makes CostSellBullets column 6.
const char* ItemHeader = "Name,ID,Category,Kind,Value,FirstTimeRewardID,CostSellBullets,CostBuyBullets,CostBuyCrystals\n";
const char* GeneratorHeader = "Name,ID,Category,Tier,Items,Count,CostCrystals,Timer,Note,ResetCostCrystals\n";

} // namespace

TEST(ItemConfigsDBTests, ReadsColumnsAndEmptyCostsAreZero) {
    ItemConfigsDB db(Table("ItemConfigs", std::string(ItemHeader) + "Knife,weapon_3,weapon,item,,experience_1,4,28,2\n"
                                                                    "Rag,cloth_1,cloth,item,,,,,\n"
                                                                    "Note,energy_2,energy,resource,5,,0,28,3"));
    // The category number stands for the ID's first word: weapon is 1, cloth is 3 and energy is 5.
    const ItemConfig& knife = db.GetConfig(ItemData(1, 3));
    EXPECT_EQ(knife.ID(), "weapon_3");
    EXPECT_EQ(knife.CostSellBullets(), 4);
    EXPECT_EQ(knife.CostBuyBullets(), 28);
    EXPECT_EQ(knife.CostBuyCrystals(), 2);
    EXPECT_EQ(knife.FirstTimeRewardID(), "experience_1");
    const ItemConfig& rag = db.GetConfig(ItemData(3, 1));
    EXPECT_EQ(rag.Value() + rag.CostSellBullets() + rag.CostBuyBullets() + rag.CostBuyCrystals(), 0);
    EXPECT_EQ(rag.FirstTimeRewardID(), "");
    EXPECT_EQ(db.GetConfig(ItemData(5, 2)).Value(), 5);
}

TEST(ItemConfigsDBTests, RowsWithoutIdAreSkipped) {
    ItemConfigsDB db(Table("ItemConfigs", std::string(ItemHeader) + "free note,,,,,,,,\nKnife,weapon_3,,,,,1,2,3"));
    ASSERT_EQ(db.ItemsInTableOrder().size(), 1u);
    // The header is row 0, and a row without an ID still uses up its number. The knife is
    // therefore row 2 although it is the only entry.
    EXPECT_EQ(db.ItemsInTableOrder()[0].second, 2);
}

TEST(ItemConfigsDBTests, LookupIsByExactIdentityAndNamesTheMissingItem) {
    ItemConfigsDB db(Table("ItemConfigs", std::string(ItemHeader) + "Knife,weapon_3,,,,,1,2,3"));
    ItemData locked = ItemDataExtension::With(ItemData(1, 3), true);
    // The lock state is part of the key here. The table holds weapon_3 unlocked, so its locked
    // copy finds nothing, and FindConfig answers null where GetConfig throws.
    EXPECT_EQ(db.FindConfig(locked), nullptr);
    try {
        db.GetConfig(ItemData(ItemType::GeneratorDetail, 2, 1, false));
        FAIL() << "expected a key-not-found error";
    } catch (const std::out_of_range& error) {
        // The text is the word itemData followed directly by the ID: category 2 gives food,
        // GeneratorDetail gives gd and the number gives 1.
        EXPECT_STREQ(error.what(), "itemDatafood_gd_1");
    }
}

TEST(ItemConfigsDBTests, LoadErrorsNameResourceRowAndColumn) {
    struct Case {
        std::string rows;
        std::string message;
    };
    // Rows count from 1 below the header. For a repeated ID the error points at the later row,
    // here 2, and its text names the row that took the ID first.
    const Case cases[] = {
        {"Knife,weapon_3,,,,,x,2,3", "ItemConfigs.csv row 1 column 6: expected a whole number, found \"x\""},
        {"Knife,zombie_1,,,,,1,2,3",
         "ItemConfigs.csv row 1 column 1: expected an item ID, found \"zombie_1\" (unknown category \"zombie\")"},
        {"Knife,weapon,,,,,1,2,3",
         "ItemConfigs.csv row 1 column 1: expected an item ID, found \"weapon\" (no number after the category)"},
        {"Knife,weapon_3,,,,,1,2,3\nKnife again,weapon_3,,,,,1,2,3",
         "ItemConfigs.csv row 2 column 1: weapon_3 already has row 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadError<ItemConfigsDB>(ItemHeader + c.rows), c.message) << c.rows;
    // Here the header itself is one column short, so the message blames the whole table and names
    // no row or cell.
    EXPECT_EQ(LoadError<ItemConfigsDB>("Name,ID,Category,Kind,Value,First,Sell,Buy\nKnife,weapon_3,,,,,1,2"),
              "ItemConfigs.csv: expected at least 9 columns, found 8");
}

TEST(ItemConfigsDBTests, TheUnderlyingErrorKeepsItsOwnMessage) {
    try {
        ItemConfigsDB db(Table("ItemConfigs", std::string(ItemHeader) + "Zed,zombie_1,,,,,1,2,3"));
        FAIL() << "expected a load error";
    } catch (const TableLoadError& error) {
        EXPECT_EQ(error.Row(), 1);
        EXPECT_EQ(error.Column(), 1);
        try {
            // This throws the error stored inside the load error, or returns if there is none, and
            // then the next line fails the test. The outer error tells where the fault is, the
            // inner one only the unknown category.
            std::rethrow_if_nested(error);
            FAIL() << "expected a nested error";
        } catch (const std::out_of_range& cause) {
            EXPECT_STREQ(cause.what(), "zombie");
        }
    }
}

TEST(GeneratorsDBTests, ReadsTheQuotedItemListInOrder) {
    // The quotes keep the four IDs in one field; without them each comma would push the count,
    // costs and timer into later columns.
    GeneratorsDB db(Table("Generators", std::string(GeneratorHeader) +
                                            "Pile,weapon_g_1,weapon,1,\"weapon_1,weapon_2,energy_1,weapon_gd_1\",4,30,300.5,5 "
                                            "min,3"));
    const GeneratorConfig& config = db.GetGeneratorConfig(ItemData(ItemType::Generator, 1, 1, false));
    std::vector<ItemData> expected{ItemData(1, 1), ItemData(1, 2), ItemData(5, 1),
                                   ItemData(ItemType::GeneratorDetail, 1, 1, false)};
    EXPECT_EQ(config.Items(), expected);
    EXPECT_EQ(config.Count(), 4);
    EXPECT_FLOAT_EQ(config.TimerValue(), 300.5f);
    EXPECT_EQ(config.CostCrystals(), 30);
    EXPECT_EQ(config.ResetCostCrystals(), 3);
}

TEST(GeneratorsDBTests, EmptyTimerIsZeroAndLockedGeneratorsShareTheirRow) {
    GeneratorsDB db(Table("Generators", std::string(GeneratorHeader) + "Box,energy_g_1,,,\"energy_1,energy_2\",,15,,,0"));
    ItemData generator(ItemType::Generator, 5, 1, false);
    EXPECT_FLOAT_EQ(db.GetGeneratorConfig(generator).TimerValue(), 0.0f);
    // Equal addresses show that both lookups reach one stored config and not two equal copies. The
    // lock is ignored here, unlike in ItemConfigsDB::FindConfig.
    EXPECT_EQ(&db.GetGeneratorConfig(ItemDataExtension::With(generator, true)), &db.GetGeneratorConfig(generator));
    EXPECT_THROW(db.GetGeneratorConfig(ItemData(ItemType::Generator, 5, 2, false)), std::out_of_range);
}

TEST(GeneratorsDBTests, LoadErrorsNameResourceRowAndColumn) {
    const std::string ok = "Pile,weapon_g_1,,,\"weapon_1,weapon_2\",,30,300,,3\n";
    struct Case {
        std::string rows;
        std::string message;
    };
    // The first case puts its bad cell below three good rows to show that the count goes on to row
    // 4. Count is blank throughout and accepted, while a blank crystal cost is an error and never
    // read as 0. The comma after weapon_1 inside the quotes makes a second, empty item, which is
    // rejected too.
    const Case cases[] = {
        {ok + "Shelf,food_g_1,,,food_1,,30,300,,3\nBasket,cloth_g_1,,,cloth_1,,30,300,,3\n"
              "Shed,weapon_g_2,,,weapon_1,,30,300,,x",
         "Generators.csv row 4 column 9: expected a whole number, found \"x\""},
        {"Pile,weapon_g_1,,,weapon_1,,30,300,,", "Generators.csv row 1 column 9: expected a whole number, found nothing"},
        {"Pile,weapon_g_1,,,weapon_1,,,300,,3", "Generators.csv row 1 column 6: expected a whole number, found nothing"},
        {"Pile,weapon_g_1,,,\"weapon_1,\",,30,300,,3",
         "Generators.csv row 1 column 4: expected an item ID, found nothing (unknown category \"\")"},
        {"Pile,weapon_g_1,,,weapon_1,,30,soon,,3", "Generators.csv row 1 column 7: expected a number of seconds, found \"soon\""},
        {"Pile,weapon_g_1,,,weapon_1,,30,-5,,3",
         "Generators.csv row 1 column 7: expected a number of seconds from 0 to 31536000, found \"-5\""},
        {"Pile,weapon_g_1,,,weapon_1,,30,99999999999999999999,,3",
         "Generators.csv row 1 column 7: expected a number of seconds from 0 to 31536000, found \"99999999999999999999\""},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadError<GeneratorsDB>(GeneratorHeader + c.rows), c.message) << c.rows;
}

TEST(GeneratorsDBTests, ASkippedEmptyLineIsNamedByItsSourceLine) {
    std::string text = std::string(GeneratorHeader) + "\nPile,weapon_g_1,,,weapon_1,,30,300,,x";
    EXPECT_EQ(LoadError<GeneratorsDB>(text), "Generators.csv row 1 (line 3) column 9: expected a whole number, found \"x\"");
}

TEST(CategoriesConfigTests, ChainLengthsAreFixed) {
    CategoriesConfig categories;
    struct Case {
        int category, mainItems, generators, details;
    };
    const Case cases[] = {{1, 9, 3, 3}, {2, 10, 3, 3}, {3, 11, 3, 3}, {4, 5, 1, 0}, {5, 5, 1, 0}, {6, 5, 1, 0}};
    for (const Case& c : cases) {
        const ICategoryConfig& config = categories.CategoryConfig(c.category);
        EXPECT_EQ(config.CategoryNumber(), c.category);
        EXPECT_EQ(config.MainItems(), c.mainItems);
        EXPECT_EQ(config.Generators(), c.generators);
        EXPECT_EQ(config.GeneratorDetails(), c.details);
    }
    EXPECT_THROW(categories.CategoryConfig(0), std::out_of_range);
    EXPECT_THROW(categories.CategoryConfig(7), std::out_of_range);
    // An item exists when its number lies within its chain. Category 3 has three details, category
    // 4 has none, and category 1 ends at main item 9.
    EXPECT_TRUE(categories.Exists(ItemData(ItemType::GeneratorDetail, 3, 3, false)));
    EXPECT_FALSE(categories.Exists(ItemData(ItemType::GeneratorDetail, 4, 1, false)));
    EXPECT_FALSE(categories.Exists(ItemData(1, 10)));
}
