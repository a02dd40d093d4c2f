/*
 * Runs the pair search over a table of small boards and checks which two cells it picks. For each
 * case the loop writes the cells into the game state record, builds an order list that is empty or
 * asks for one item, and then searches with a merge policy backed by the static tables. The
 * services are shared by all the cases, so each one replaces the board state before searching.
 */
#include "src/services/levelup/ServicesFixture.h"

#include "core/hints/PairFinder.h"
#include "data/items/ItemDataExtension.h"
#include "services/merge/MergePolicy.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/staticdata/tables/LevelTaskConditions.h"

#include <gtest/gtest.h>

using namespace Tests;

namespace {

// The parsed item is rebuilt from its type, category and number so that the locked flag comes from
// the argument.
Core::ItemData Id(const char* id, bool locked = false) {
    Core::ItemData item = Core::ItemDataExtension::ToItemData(id);
    return Core::ItemData(item.ItemType(), item.Category(), item.Number(), locked);
}

struct Case {
    const char* name;
    std::vector<Core::CellData> cells;
    const char* askedByOrder;
    bool found;
    // Order matters here: with the locked copy saved at {0, 0} and the free one at {1, 0}, first
    // must be {1, 0}.
    Core::Vector2Int first;
    Core::Vector2Int second;
};

} // namespace

TEST(PairFinder, FindsTheFirstMergeablePairLeavingOrderItemsAlone) {
    ProgressionServices services;
    Services::MergePolicy merge(services.staticData);
    const std::vector<Case> cases = {
        {"two equal weapons, first saved first",
         {{{3, 0}, Id("weapon_2")}, {{1, 0}, Id("weapon_2")}},
         nullptr,
         true,
         {3, 0},
         {1, 0}},
        {"asked by an open order", {{{0, 0}, Id("weapon_2")}, {{1, 0}, Id("weapon_2")}}, "weapon_2", false, {}, {}},
        {"unlocked into a locked copy", {{{0, 0}, Id("food_3", true)}, {{1, 0}, Id("food_3")}}, nullptr, true, {1, 0}, {0, 0}},
        {"two locked copies", {{{0, 0}, Id("food_3", true)}, {{1, 0}, Id("food_3", true)}}, nullptr, false, {}, {}},
        {"end of the chain", {{{0, 0}, Id("weapon_9")}, {{1, 0}, Id("weapon_9")}}, nullptr, false, {}, {}},
        {"last generator details", {{{0, 0}, Id("weapon_gd_3")}, {{1, 0}, Id("weapon_gd_3")}}, nullptr, true, {0, 0}, {1, 0}},
        {"nothing merges",
         {{{0, 0}, Id("weapon_2")}, {{1, 0}, Id("food_2")}, Core::CellData(Core::Vector2Int{2, 0})},
         nullptr,
         false,
         {},
         {}},
    };
    for (const Case& c : cases) {
        auto& record = services.progress.GetProgress<Data::GameStateProgress>();
        record.BoardState = Data::BoardState({7, 7}, c.cells, {});
        Services::LevelTaskConditions level(1);
        if (c.askedByOrder)
            level.Add(Services::TaskConfig("task_1_1", {{Id(c.askedByOrder), 5}}, "billy", 1, Data::RewardItemsList()));
        Data::AllTasksProgress tasks = Services::NewPlayerProgressFactory::LevelTasks(level);
        // Prefilled with {6, 6}, a cell no case uses, because a failed search must overwrite both
        // halves with default cells.
        Core::PairData pair{Core::CellData({6, 6}), Core::CellData({6, 6})};
        bool found = Core::PairFinder(services.progress, merge, tasks).Find(pair);
        EXPECT_EQ(found, c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(pair.First.Coord(), c.first) << c.name;
            EXPECT_EQ(pair.Second.Coord(), c.second) << c.name;
        } else {
            EXPECT_EQ(pair.First, Core::CellData()) << c.name;
            EXPECT_EQ(pair.Second, Core::CellData()) << c.name;
        }
    }
}
