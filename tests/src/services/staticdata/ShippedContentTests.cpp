// The shipped campaign: complete chains, rising prices and a board that fits the
// scripted tutorial.

#include "TableTestSupport.h"

#include "data/items/ItemDataExtension.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/BackpackDB.h"
#include "services/staticdata/tables/BuyBulletsDB.h"
#include "services/staticdata/tables/CategoriesConfig.h"
#include "services/staticdata/tables/CharactersDB.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/staticdata/tables/LevelUpDB.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "services/staticdata/tables/TasksDB.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Services;
using Core::CellData;
using Core::ItemData;
using Core::ItemDataExtension;
using Core::ItemType;
using Core::Vector2Int;

namespace {

// GoogleTest builds a new fixture for every test, so each one gets its own Tables over the shipped
// resources. The helpers let a test replay the first moves on a plain list of cells: read a cell,
// find where a new item lands, write it, and count what orders can use.
class ShippedContentTests : public ::testing::Test {
protected:
    StaticDataProvider Tables{DirectoryTableTextLoader(DUSTLANTERN_RESOURCES_DIR)};

    // Returns the cells by value, so a test may change its board without touching the loaded
    // table.
    std::vector<CellData> Level1Cells() const {
        return Tables.InitialCellsData().GetInitialCellsForLevel(1).UnlockedCellsWithContent();
    }
    ItemData At(const std::vector<CellData>& cells, Vector2Int coord) const {
        for (const CellData& cell : cells) {
            if (cell.Coord() == coord) return cell.ItemData();
        }
        // A helper that returns a value cannot use the fatal macros, so this records the failure
        // and the test runs on with an empty item.
        ADD_FAILURE() << "cell (" << coord.x << ", " << coord.y << ") is not on the first board";
        return {};
    }
    // The board's rule: the nearest empty cell, ties to the cell included first.
    static std::optional<Vector2Int> NearestFree(const std::vector<CellData>& cells, Vector2Int from) {
        // Compares squared distances, which keeps the numbers whole and gives the same order as
        // real distances. The strict comparison lets the earlier cell win a tie: seen from (1, 0),
        // the cells (0, 0) and (2, 0) are both at distance 1, and the one listed first is kept.
        // The result is empty when no cell is free.
        std::optional<Vector2Int> best;
        int bestDistance = 0;
        for (const CellData& cell : cells) {
            if (!cell.IsEmpty()) continue;
            Vector2Int d = cell.Coord() - from;
            int distance = d.x * d.x + d.y * d.y;
            if (!best.has_value() || distance < bestDistance) {
                best = cell.Coord();
                bestDistance = distance;
            }
        }
        return best;
    }
    // Overwrites the content of a cell that is already listed. A coordinate outside the list
    // changes nothing and raises no error.
    static void Put(std::vector<CellData>& cells, Vector2Int coord, const ItemData& item) {
        for (CellData& cell : cells) {
            if (cell.Coord() == coord) cell = CellData(coord, item);
        }
    }
    // Unlocked standard items by identity: what orders count.
    static std::map<ItemData, int, bool (*)(const ItemData&, const ItemData&)> Counted(const std::vector<CellData>& cells) {
        // The map sorts by the text ID, so equal items fall under one key. Its comparator is a
        // function pointer, which would be null by default, so the lambda must be passed to the
        // constructor.
        std::map<ItemData, int, bool (*)(const ItemData&, const ItemData&)> counts(
            [](const ItemData& a, const ItemData& b) { return ItemDataExtension::ID(a) < ItemDataExtension::ID(b); });
        for (const CellData& cell : cells) {
            const ItemData& item = cell.ItemData();
            if (!item.IsEmpty() && !item.IsLocked() && item.ItemType() == ItemType::Standard) ++counts[item];
        }
        return counts;
    }
};

} // namespace

TEST_F(ShippedContentTests, EveryChainHasAllItsRowsWithRisingPrices) {
    for (const auto& [category, config] : Tables.CategoriesConfig().All()) {
        // A chain of length 0, such as the details of categories 4 to 6, makes the number loop run
        // zero times and so asks for no rows.
        const std::pair<ItemType, int> chains[] = {{ItemType::Standard, config.MainItems()},
                                                   {ItemType::Generator, config.Generators()},
                                                   {ItemType::GeneratorDetail, config.GeneratorDetails()}};
        for (const auto& [type, length] : chains) {
            const ItemConfig* previous = nullptr;
            for (int number = 1; number <= length; ++number) {
                // The item must be unlocked, because FindConfig matches the exact identity and the
                // table's rows are unlocked.
                ItemData item(type, category, number, false);
                const ItemConfig* row = Tables.ItemConfigsDB().FindConfig(item);
                // This has to be an ASSERT: it leaves the test on a missing row, before the price
                // checks below dereference the pointer.
                ASSERT_NE(row, nullptr) << ItemDataExtension::ID(item);
                if (type == ItemType::Generator) {
                    EXPECT_NE(Tables.GeneratorsDB().FindGeneratorConfig(item), nullptr);
                }
                // The first item of a chain has nothing to be compared with, so the comparisons
                // start at number 2.
                if (previous != nullptr) {
                    // Resource items of the main chain are exempt from the rising buy price and
                    // are judged by their value below. Generators and details must get dearer in
                    // every category.
                    if (type != ItemType::Standard || !ItemDataExtension::IsResource(item)) {
                        EXPECT_GT(row->CostBuyBullets(), previous->CostBuyBullets()) << ItemDataExtension::ID(item);
                    }
                    if (type == ItemType::Standard && !ItemDataExtension::IsResource(item)) {
                        EXPECT_GT(row->CostSellBullets(), previous->CostSellBullets()) << ItemDataExtension::ID(item);
                        EXPECT_LT(row->CostSellBullets(), row->CostBuyBullets()) << ItemDataExtension::ID(item);
                    }
                    if (ItemDataExtension::IsResource(item) && type == ItemType::Standard) {
                        // Two equal items merge into the next one, which must be worth at least
                        // both together. For whole numbers, being greater than 2 * v - 1 means
                        // being at least 2 * v: after a value of 5 the next needs 10, since 9 is
                        // not greater than 9.
                        EXPECT_GT(row->Value(), 2 * previous->Value() - 1) << "merging must never lose value";
                    }
                }
                previous = row;
            }
        }
    }
}

TEST_F(ShippedContentTests, GeneratorsMixTheirChainAndGetSlowerAndDearerWithTheirNumber) {
    for (const auto& [category, config] : Tables.CategoriesConfig().All()) {
        // Categories without details are left out, so the rules below apply to categories 1 to 3.
        if (config.GeneratorDetails() == 0) continue;
        const GeneratorConfig* previous = nullptr;
        for (int number = 1; number <= config.Generators(); ++number) {
            const GeneratorConfig& generator =
                Tables.GeneratorsDB().GetGeneratorConfig(ItemData(ItemType::Generator, category, number, false));
            // A set counts different numbers, so an item listed several times to make it more
            // frequent still counts once. Anything that is not a standard item of this category
            // goes to the extra flag.
            std::set<int> ownItems;
            bool extra = false;
            for (const ItemData& item : generator.Items()) {
                if (item.Category() == category && item.ItemType() == ItemType::Standard) {
                    ownItems.insert(item.Number());
                } else {
                    extra = true;
                }
            }
            EXPECT_GE(ownItems.size(), 2u) << "a mix of the chain's lower items";
            EXPECT_TRUE(extra) << "now and then a detail or a resource item";
            if (previous != nullptr) {
                EXPECT_GT(generator.TimerValue(), previous->TimerValue());
                EXPECT_GT(generator.ResetCostCrystals(), previous->ResetCostCrystals());
                // The timer and the reset cost must grow with every number, while the count may
                // stay the same but not fall.
                EXPECT_GE(generator.Count(), previous->Count());
            }
            // The variable is a reference, so this address is that of the config in the table and
            // stays valid after the loop pass ends.
            previous = &generator;
        }
    }
}

TEST_F(ShippedContentTests, TheCampaignIsLongAndItsSurvivorsAreKnown) {
    const GameLevelsDB& levels = Tables.GameLevelsDB();
    ASSERT_GE(levels.TotalLevelsCount(), 30);
    std::set<std::string> survivors;
    for (int level = 1; level <= levels.TotalLevelsCount(); ++level) {
        // GetLevelTasks throws for a level without orders, so a gap in the numbering ends the test
        // as a failure.
        int orders = Tables.TasksDB().GetLevelTasks(level).Count();
        EXPECT_GE(orders, 3) << "game level " << level;
        EXPECT_LE(orders, 8) << "game level " << level;
        for (const TaskConfig& task : Tables.TasksDB().GetLevelTasks(level).TaskConfigsList()) {
            // The lookup throws for an unknown name, so this ties each order to a row in the
            // characters table.
            EXPECT_NO_THROW(Tables.CharactersDB().GetCharacterConfig(task.Character()));
            survivors.insert(task.Character());
        }
    }
    EXPECT_TRUE(survivors.contains("billy"));
    EXPECT_GE(survivors.size(), 3u);
    EXPECT_GE(levels.ZombiesToKill().size(), 6u);

    const auto& playerLevels = Tables.LevelUpDB().LevelUpConfigs();
    ASSERT_GE(playerLevels.size(), 15u);
    for (size_t i = 1; i < playerLevels.size(); ++i) {
        int gap = playerLevels[i].Exp() - playerLevels[i - 1].Exp();
        EXPECT_GT(gap, 0);
        // The comparison needs two gaps and therefore three levels, so it starts at index 2. With
        // Exp 0, 30 and 70 the gaps are 30 and 40, which passes; 0, 30 and 50 would fail, because
        // 20 is less than 30.
        if (i > 1) {
            EXPECT_GE(gap, playerLevels[i - 1].Exp() - playerLevels[i - 2].Exp())
                << "each player level takes at least as long as the one before";
        }
        // The first player level is outside this loop and may have no reward.
        EXPECT_FALSE(playerLevels[i].Reward().RewardItems().empty()) << "player level " << playerLevels[i].Level();
    }
}

TEST_F(ShippedContentTests, TheEconomyTablesOfferSomethingOfEachKind) {
    EXPECT_GE(Tables.BackpackDB().InitialUnlockCellsCount(), 1);
    EXPECT_GT(Tables.BackpackDB().MaxCellsCount(), Tables.BackpackDB().InitialUnlockCellsCount());
    EXPECT_GE(Tables.BuyBulletsDB().All().size(), 2u);
    std::set<std::string> paid;
    for (const GameProduct& product : Tables.PurchaseDatabase().AllProductsList()) {
        for (const Data::ResourceReward& reward : product.Rewards()) paid.insert(reward.ID());
    }
    // The sets must be equal, so a resource that no product pays out fails the test, and so does a
    // fourth kind.
    EXPECT_EQ(paid, (std::set<std::string>{"crystals", "energy", "ammunition"}));
}

TEST_F(ShippedContentTests, TheFirstBoardFitsTheGeneratorMergeOrderAndWebSteps) {
    std::vector<CellData> board = Level1Cells();
    std::vector<Vector2Int> generators;
    for (const CellData& cell : board) {
        // Only the cells open at player level 1 are searched.
        if (cell.ItemData().ItemType() == ItemType::Generator) generators.push_back(cell.Coord());
    }
    ASSERT_EQ(generators.size(), 1u) << "the tutorial points at the one generator";
    ItemData generator = At(board, generators[0]);
    ASSERT_FALSE(generator.IsLocked());
    const std::vector<ItemData>& outputs = Tables.GeneratorsDB().GetGeneratorConfig(generator).Items();

    // Two taps fill (1,1) and then (2,1) with two equal items.
    const Vector2Int mergeCells[] = {{1, 1}, {2, 1}};
    // Replays the taps in the order of the generator's item list, the first tap giving outputs[0]
    // and the second outputs[1]. Each item has to be put on the board before the next search, or
    // the second tap would find the same cell again.
    for (int tap = 0; tap < 2; ++tap) {
        std::optional<Vector2Int> cell = NearestFree(board, generators[0]);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(*cell, mergeCells[tap]) << "tap " << tap + 1;
        Put(board, *cell, outputs[tap]);
    }
    ASSERT_EQ(outputs[0], outputs[1]);
    // The last item of a chain has no successor, so the two items must lie below the end of their
    // chain to be merged.
    ASSERT_LT(outputs[0].Number(), Tables.CategoriesConfig().ChainLength(outputs[0]));
    // A whole number as the second argument changes the item's number, while a bool sets its lock.
    // The type of that argument decides which one happens.
    ItemData merged = ItemDataExtension::With(outputs[0], outputs[0].Number() + 1);

    // The first order of game level 1 is collected right after that merge, and only then.
    std::vector<TaskConfig> orders = Tables.TasksDB().GetLevelTasks(1).TaskConfigsList();
    // An order is collected when every requested item is present in at least the requested amount.
    // The parameter is auto because the map's full type is long.
    auto collected = [](const TaskConfig& task, const auto& counts) {
        for (const Core::ItemAmount& amount : task.ItemAmounts()) {
            auto it = counts.find(amount.ItemData());
            if (it == counts.end() || it->second < amount.Amount()) return false;
        }
        return true;
    };
    // With both tapped items on the board but not yet merged, the first order must still be open;
    // otherwise it would complete before the player learns to merge.
    EXPECT_FALSE(collected(orders[0], Counted(board)));
    // Plays the merge by hand: the item from (1, 1) is moved onto (2, 1), which leaves the first
    // cell empty and the next item of the chain in the second.
    Put(board, {1, 1}, ItemData());
    Put(board, {2, 1}, merged);
    auto afterMerge = Counted(board);
    EXPECT_TRUE(collected(orders[0], afterMerge));
    // The remaining orders must stay open after the merge, so that the step completes exactly one.
    for (size_t i = 1; i < orders.size(); ++i) EXPECT_FALSE(collected(orders[i], afterMerge)) << orders[i].ID();

    // The web step: a free item at (3,1) merges into its locked twin at (3,2).
    ItemData free = At(board, {3, 1});
    ItemData webbed = At(board, {3, 2});
    EXPECT_FALSE(free.IsEmpty());
    EXPECT_FALSE(free.IsLocked());
    EXPECT_TRUE(webbed.IsLocked());
    // One item is locked and the other is free, yet they must count as the same, so IsSame has to
    // leave the lock out of the comparison.
    EXPECT_TRUE(free.IsSame(webbed));
    EXPECT_LT(free.Number(), Tables.CategoriesConfig().ChainLength(free));
}

TEST_F(ShippedContentTests, GameLevelFourBringsClothDetailsForTheDetailsGuide) {
    // Free pieces come with the reward of level 3; the locked ones wait on the first board.
    std::vector<ItemData> freePieces, lockedPieces;
    for (const ItemData& item : Tables.GameLevelsDB().GetLevelConfig(3).Reward().Items()) freePieces.push_back(item);
    for (const CellData& cell : Level1Cells()) {
        if (cell.ItemData().IsLocked()) lockedPieces.push_back(cell.ItemData());
    }
    int cloth = ItemDataExtension::CategoryNumber("cloth");
    // Removes one cloth detail of the given number and tells whether there was one. Only a single
    // piece goes, so duplicates stay available for later steps. It returns right after the erase
    // because the iterator is no longer valid.
    auto take = [&](std::vector<ItemData>& pieces, int number) {
        for (auto it = pieces.begin(); it != pieces.end(); ++it) {
            if (it->ItemType() == ItemType::GeneratorDetail && it->Category() == cloth && it->Number() == number) {
                pieces.erase(it);
                return true;
            }
        }
        return false;
    };
    // Walk the guide: detail 1, 2, ... while a free and a locked piece of that number exist.
    int number = 1;
    // Each pass uses up a free and a locked piece of the same number and adds their merge result
    // to the free ones. One free detail 1 with locked details 1 and 2 is enough for two passes: 1
    // and 1 give a free 2, then 2 and 2 give a free 3. Without a locked 3 the walk stops there
    // with number at 3.
    while (true) {
        std::vector<ItemData> freeBefore = freePieces;
        if (!take(freePieces, number)) break;
        if (!take(lockedPieces, number)) {
            freePieces = freeBefore;
            break;
        }
        int max = Tables.CategoriesConfig().CategoryConfig(cloth).GeneratorDetails();
        // The last detail of the chain has no next detail; two of them make the first cloth
        // generator. The next pass then finds no free detail of a higher number and the walk ends.
        freePieces.push_back(number == max ? ItemData(ItemType::Generator, cloth, 1, false)
                                           : ItemData(ItemType::GeneratorDetail, cloth, number + 1, false));
        ++number;
    }
    // The number starts at 1 and grows once per merge, so number - 1 is the count of merges done.
    EXPECT_GE(number - 1, 2) << "the guide walks at least details 1 and 2";
    // No order before level 4 can free those webs early: nothing gives cloth details before then.
    for (int level = 1; level <= 3; ++level) {
        for (const TaskConfig& task : Tables.TasksDB().GetLevelTasks(level).TaskConfigsList()) {
            // This rejects rewards from the whole cloth category and not only its details.
            for (const ItemData& item : task.RewardItemsList().Items()) EXPECT_NE(item.Category(), cloth);
        }
    }
    for (const auto& [id, row] : Tables.GeneratorsDB().GeneratorsInTableOrder()) {
        // Cloth generators are left out, since their own chain consists of cloth items. The
        // generators of the other categories must not drop any.
        if (id.Category() == cloth) continue;
        for (const ItemData& item : Tables.GeneratorsDB().GetGeneratorConfig(id).Items()) EXPECT_NE(item.Category(), cloth);
    }
}
