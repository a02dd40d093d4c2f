/*
 * Pins how orders follow the item counts on hand. Orders are built from table rows through the
 * new-player factory, and Update then gives them a full map of counts, from which each requirement
 * takes its own amount. Collected and completed are separate states: the first follows the counts,
 * the second is set by Complete. The sorted and active lists are views over the same orders.
 */
#include "data/progress/AllTasksProgress.h"
#include "data/progress/TaskProgressComparer.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/staticdata/tables/LevelTaskConditions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_map>

namespace {

const Core::ItemData Weapon2(1, 2);
const Core::ItemData Food3(2, 3);
// Differs from Weapon2 only in its lock, which makes it a different key in the map of counts.
const Core::ItemData LockedWeapon2(Core::ItemType::Standard, 1, 2, true);

// Only the ID and the amounts vary between tests; the other arguments are fixed, and no test here
// looks at them.
Services::TaskConfig Row(std::string id, std::vector<Core::ItemAmount> amounts) {
    return Services::TaskConfig(std::move(id), std::move(amounts), "billy", 3, Data::RewardItemsList());
}

// Table order is kept, which lets the tests reach an order by its row index.
Data::AllTasksProgress Level(std::vector<Services::TaskConfig> rows) {
    Services::LevelTaskConditions conditions(1);
    for (auto& row : rows) conditions.Add(std::move(row));
    return Services::NewPlayerProgressFactory::LevelTasks(conditions);
}

std::vector<std::string> Ids(const std::vector<Data::MultipleItemsTaskProgress*>& orders) {
    std::vector<std::string> ids;
    for (auto* order : orders) ids.push_back(order->TaskId());
    return ids;
}

} // namespace

TEST(AllTasksProgress, CountsClampToTheTargetAndMissingItemsReadZero) {
    auto tasks = Level({Row("task_1_1", {{Weapon2, 3}})});
    // A reference into tasks, so it shows the effect of each later Update.
    auto& order = tasks.MultipleItemsTaskProgresses()[0];
    tasks.Update({{Weapon2, 5}});
    EXPECT_EQ(order.SingleTaskProgresses()[0].CurrentAmount(), 3);
    EXPECT_FLOAT_EQ(order.Percentage(), 1);
    EXPECT_TRUE(tasks.AnyCollectedAndCanBeCompleted());
    // Update takes the counts as a whole and not as a change: Weapon2 is not in this map, so its
    // amount falls from 3 back to 0.
    tasks.Update({{Food3, 1}});
    EXPECT_EQ(order.SingleTaskProgresses()[0].CurrentAmount(), 0);
    EXPECT_FALSE(tasks.AllCollected());
}

TEST(AllTasksProgress, LockedItemsNeverCountAndOneItemServesSeveralOrders) {
    auto tasks = Level({Row("task_1_1", {{Weapon2, 1}}), Row("task_1_2", {{Weapon2, 1}, {Food3, 1}})});
    tasks.Update({{LockedWeapon2, 4}, {Food3, 1}});
    EXPECT_FALSE(tasks.MultipleItemsTaskProgresses()[0].AllCollected()) << "a web keeps the item out of the count";
    // Nothing is used up by counting, so a single weapon satisfies the first order and half of the
    // second.
    tasks.Update({{Weapon2, 1}, {Food3, 1}});
    EXPECT_TRUE(tasks.MultipleItemsTaskProgresses()[0].AllCollected());
    EXPECT_TRUE(tasks.MultipleItemsTaskProgresses()[1].AllCollected()) << "two-item order, same weapon counted again";
    EXPECT_TRUE(tasks.AllCollected());
}

TEST(AllTasksProgress, SortsCollectedFirstThenFullerThenByOrdinalId) {
    auto tasks = Level({Row("task_1_2", {{Weapon2, 3}}), Row("task_1_10", {{Weapon2, 3}}), Row("task_1_5", {{Food3, 1}}),
                        Row("task_1_3", {{Food3, 4}}), Row("task_1_4", {{Weapon2, 2}, {Food3, 2}})});
    // In task_1_4 the 3 food items clamp to the 2 required, so it is full. It precedes task_1_5,
    // the other full order, by ID.
    tasks.Update({{Weapon2, 2}, {Food3, 3}});
    // task_1_5 collected; task_1_3 at 3/4 = 0.75 and task_1_4 at 4/4 collected; the two
    // weapon orders tie at 2/3 and go by ordinal ID ("10" before "2").
    EXPECT_EQ(Ids(tasks.MultipleItemsTaskProgressesSorted()),
              (std::vector<std::string>{"task_1_4", "task_1_5", "task_1_3", "task_1_10", "task_1_2"}));

    // By ID alone "a" would come first, so the expected result can only come from the percentages
    // 1/2 and 3/4.
    auto fuller = Level({Row("a", {{Weapon2, 2}}), Row("b", {{Food3, 4}})});
    fuller.Update({{Weapon2, 1}, {Food3, 3}});
    EXPECT_EQ(Ids(fuller.MultipleItemsTaskProgressesSorted()), (std::vector<std::string>{"b", "a"})) << "0.75 before 0.5";
}

TEST(AllTasksProgress, ActiveListKeepsTableOrderAndSortedKeepsCompleted) {
    auto tasks = Level({Row("task_1_1", {{Weapon2, 1}}), Row("task_1_2", {{Food3, 1}}), Row("task_1_3", {})});
    // Completing does not require the items: this order has none, drops out of the active list and
    // stays in the sorted one.
    tasks.MultipleItemsTaskProgresses()[0].Complete();
    tasks.Update({});
    EXPECT_EQ(Ids(tasks.MultipleItemsTaskProgressesActive()), (std::vector<std::string>{"task_1_2", "task_1_3"}));
    EXPECT_EQ(tasks.MultipleItemsTaskProgressesSorted().size(), 3u);
    EXPECT_EQ(tasks.CompletedCount(), 1);
    // An order without requirements is collected at once and sorts by ID among them.
    EXPECT_TRUE(tasks.MultipleItemsTaskProgresses()[2].AllCollected());
    // Nothing of nothing is 0/0. NaN compares false with every number, so such an order cannot be
    // ranked by its percentage.
    EXPECT_TRUE(std::isnan(tasks.MultipleItemsTaskProgresses()[2].Percentage()));
    // The completed task_1_1 has the lower ID but an amount of 0, so being completed does not lift
    // it among the collected orders.
    EXPECT_EQ(Ids(tasks.MultipleItemsTaskProgressesSorted()).front(), "task_1_3");
    EXPECT_FALSE(tasks.AllCompleted());
    EXPECT_TRUE(Level({}).AllCompleted()) << "a level without orders";
}
