/*
 * Pins the value types for items, cells, generators and amounts, above all their saved JSON.
 * Written forms are compared as literal text, which fixes member names, member order and enum
 * numbers, and most are then read back and compared as values. Reading is lenient about member
 * order and about absent or unknown members, but throws on a value of the wrong kind. The
 * remaining tests cover emptiness, equality, access to generator progress and the ownership of a
 * cell list.
 */
#include "data/items/CellData.h"
#include "data/items/CellGeneratorData.h"
#include "data/items/CellsData.h"
#include "data/items/FacadeItemData.h"
#include "data/items/ItemAmount.h"
#include "data/items/ItemData.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Core::ItemData;
using Core::ItemType;

TEST(ItemDataTest, DefaultIsTheEmptyItem) {
    ItemData empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty, ItemData(ItemType::Standard, 0, 0, false));
    EXPECT_TRUE(Core::CellData(Core::Vector2Int(2, 5)).IsEmpty());
    EXPECT_FALSE(Core::CellData(Core::Vector2Int(2, 5), ItemData(1, 1)).IsEmpty());
    // A number of 0 is enough to be empty, whatever the type, category and lock say.
    EXPECT_TRUE(ItemData(ItemType::Generator, 2, 0, true).IsEmpty());
}

TEST(ItemDataTest, EqualityCoversAllFourFields) {
    // The comparisons below change one field at a time, so each field is shown to count on its
    // own.
    ItemData item(ItemType::Generator, 2, 3, false);
    EXPECT_EQ(item, ItemData(ItemType::Generator, 2, 3, false));
    EXPECT_NE(item, ItemData(ItemType::GeneratorDetail, 2, 3, false));
    EXPECT_NE(item, ItemData(ItemType::Generator, 1, 3, false));
    EXPECT_NE(item, ItemData(ItemType::Generator, 2, 4, false));
    EXPECT_NE(item, ItemData(ItemType::Generator, 2, 3, true));
    // IsSame still looks at the type, so it is looser than equality but does not match a generator
    // with a standard item.
    EXPECT_FALSE(item.IsSame(ItemData(ItemType::Standard, 2, 3, false)));
}

TEST(ItemDataTest, ToStringForLogs) {
    // The short constructor gives a standard, unlocked item.
    EXPECT_EQ(ItemData(1, 3).ToString(), "Standard_1_3_False");
    EXPECT_EQ(ItemData(ItemType::Generator, 2, 1, true).ToString(), "Generator_2_1_True");
    EXPECT_EQ(ItemData(ItemType::GeneratorDetail, 3, 4, false).ToString(), "GeneratorDetail_3_4_False");
}

TEST(ItemDataTest, SavedForm) {
    ItemData item(ItemType::Generator, 2, 3, true);
    EXPECT_EQ(Engine::ToJson(item), R"({"_itemType":1,"_category":2,"_number":3,"_isLocked":true})");
    EXPECT_EQ(Engine::FromJson<ItemData>(Engine::ToJson(item)), item);
    // Members by name, in any order; unknown ones ignored; missing ones keep defaults.
    EXPECT_EQ(Engine::FromJson<ItemData>(R"({"_number":4,"extra":[1],"_category":3})"), ItemData(3, 4));
}

TEST(ItemDataTest, UnreadableSavedFormsThrow) {
    // Valid types end at 2, so 3 and -1 are refused. Numbers are not taken from text, cut from
    // fractions or swapped with booleans. 4294967296 is 2 to the power 32, which would wrap to 0
    // in a 32-bit int and pass unnoticed if it were not checked.
    for (const char* text :
         {R"({"_itemType":3,"_category":1,"_number":1,"_isLocked":false})", R"({"_itemType":-1})", R"({"_number":"4"})",
          R"({"_number":1.5})", R"({"_isLocked":1})", R"({"_category":4294967296})", R"([1,2])", "7"}) {
        EXPECT_THROW(Engine::FromJson<ItemData>(text), Engine::Json::exception) << text;
    }
}

// Progress can be read only from a generator. For the other two types the accessor throws
// std::logic_error, so callers need to ask IsGenerator first.
TEST(FacadeItemDataTest, GeneratorProgressOnlyForGenerators) {
    Core::GeneratorProgress progress(3, 1700000000.25);
    Core::FacadeItemData generator(ItemData(ItemType::Generator, 1, 2, false), progress);
    EXPECT_TRUE(generator.IsGenerator());
    EXPECT_EQ(generator.GeneratorProgress(), progress);

    for (ItemType type : {ItemType::Standard, ItemType::GeneratorDetail}) {
        Core::FacadeItemData item(ItemData(type, 1, 2, false));
        EXPECT_FALSE(item.IsGenerator());
        try {
            (void)item.GeneratorProgress();
            // FAIL returns from the test instead of throwing, so the handler below does not catch
            // it.
            FAIL() << "progress of a non-generator";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Item is not generator");
        }
    }
}

TEST(FacadeItemDataTest, SavedFormKeepsTheProgressOfAnyItem) {
    Core::FacadeItemData item(ItemData(ItemType::Generator, 3, 1, false), Core::GeneratorProgress(2, 0.1));
    // 0.1 is written in its short form, yet reads back as the same double.
    EXPECT_EQ(Engine::ToJson(item), R"({"_itemData":{"_itemType":1,"_category":3,"_number":1,"_isLocked":false},)"
                                    R"("_generatorProgress":{"_currentIndex":2,"_timeOfDischarged":0.1}})");
    EXPECT_EQ(Engine::FromJson<Core::FacadeItemData>(Engine::ToJson(item)), item);
}

TEST(CellDataTest, SavedForms) {
    Core::CellData cell(Core::Vector2Int(4, 6), ItemData(2, 5));
    // Coordinates and items are saved as nested objects, so a change to the form of either changes
    // this text too.
    EXPECT_EQ(Engine::ToJson(cell),
              R"({"_coord":{"x":4,"y":6},"_item":{"_itemType":0,"_category":2,"_number":5,"_isLocked":false}})");
    EXPECT_EQ(Engine::FromJson<Core::CellData>(Engine::ToJson(cell)), cell);

    Core::CellGeneratorData generator(Core::Vector2Int(0, 1), Core::GeneratorProgress(7, 12.5));
    EXPECT_EQ(Engine::ToJson(generator),
              R"({"_coord":{"x":0,"y":1},"_generatorProgress":{"_currentIndex":7,"_timeOfDischarged":12.5}})");
    EXPECT_EQ(Engine::FromJson<Core::CellGeneratorData>(Engine::ToJson(generator)), generator);

    Core::ItemAmount amount(ItemData(1, 2), 3);
    EXPECT_EQ(Engine::ToJson(amount), R"({"_itemData":{"_itemType":0,"_category":1,"_number":2,"_isLocked":false},"_amount":3})");
}

TEST(CellsDataTest, KeepsOrderAndCopies) {
    Core::CellsData cells;
    cells.AddCell(Core::CellData(Core::Vector2Int(1, 1)));
    cells.AddCell(Core::CellData(Core::Vector2Int(0, 1), ItemData(1, 1)));
    // The first cell has no item and still counts: the list returns what was added and does not
    // filter it.
    ASSERT_EQ(cells.UnlockedCellsWithContent().size(), 2u);
    // Order is that of insertion, not of coordinates, as (1,1) stays before (0,1).
    EXPECT_EQ(cells.UnlockedCellsWithContent()[1].Coord(), Core::Vector2Int(0, 1));

    std::vector<Core::CellData> replacement{Core::CellData(Core::Vector2Int(3, 3))};
    cells.SetList(replacement);
    // SetList replaced both earlier cells and took its own copy, so growing the caller's vector
    // afterwards leaves the list at one cell.
    replacement.push_back(Core::CellData(Core::Vector2Int(4, 4)));
    ASSERT_EQ(cells.UnlockedCellsWithContent().size(), 1u);
    EXPECT_EQ(cells.UnlockedCellsWithContent()[0].Coord(), Core::Vector2Int(3, 3));
}

} // namespace
