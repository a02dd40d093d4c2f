/*
 * Pins how the small saved-progress records behave in memory: each test builds a record, changes
 * it through its public methods and compares what the getters then return. The recurring rules are
 * that records keep their own copies of the lists passed in, that order and duplicates follow the
 * container's own rule, and that a call with a bad index changes nothing. Bad indexes go through
 * one shared helper. The tests share no state, so they can run in any order.
 */
#include "data/items/ItemDataExtension.h"
#include "data/progress/BackpackProgress.h"
#include "data/progress/BoardState.h"
#include "data/progress/FirstItemAppearRewardsGiven.h"
#include "data/progress/Gift.h"
#include "data/progress/ItemsForSellContainer.h"
#include "data/progress/LocalDeviceSettings.h"
#include "data/progress/MaxSeenItemNumbersStorage.h"
#include "data/progress/MultipleItemsTaskProgress.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using Core::FacadeItemData;
using Core::ItemAmount;
using Core::ItemData;
using Core::ItemDataExtension;
using Core::ItemType;

// Passes when the action throws std::out_of_range whose text is exactly "index". A normal return
// is recorded as a failure, and an exception of another type is not caught here, so it reaches
// GoogleTest and fails the test. The checks are non-fatal, so the calling test carries on
// afterwards.
void ExpectIndexError(const std::function<void()>& action) {
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "index");
    }
}

TEST(GiftTest, KeepsDuplicatesAndGivesOldestFirst) {
    Data::Gift gift;
    ItemData a(1, 1), b(2, 3);
    gift.Add(a);
    gift.Add(b);
    gift.Add(a);
    // Adding a, b, a gives a count of 3: the second a is stored as its own entry, not merged with
    // the first.
    EXPECT_EQ(gift.Count(), 3);
    EXPECT_EQ(gift.GetAndRemoveFirst(), a);
    EXPECT_EQ(gift.GetAndRemoveFirst(), b);
    EXPECT_EQ(gift.GetAndRemoveFirst(), a);
    EXPECT_EQ(gift.Count(), 0);
    // The three takes above emptied the gift; a fourth must throw, not hand back a default item.
    ExpectIndexError([&] { gift.GetAndRemoveFirst(); });
}

TEST(BackpackProgressTest, NewestItemIsAtIndexZero) {
    Data::BackpackProgress backpack(2);
    FacadeItemData first(ItemData(1, 1));
    FacadeItemData second(ItemData(ItemType::Generator, 2, 1, false), Core::GeneratorProgress(3, 5.5));
    FacadeItemData third(ItemData(3, 2));
    // The limit is 2, yet the third Add raises Count to 3. Add does not enforce the limit here, so
    // the two numbers have to be compared by whoever needs it kept.
    backpack.Add(first);
    backpack.Add(second);
    backpack.Add(third); // beyond the limit: the backpack itself checks that
    EXPECT_EQ(backpack.Count(), 3);
    EXPECT_EQ(backpack.Items(), (std::vector<FacadeItemData>{third, second, first}));

    // Index 1 of {third, second, first} is second. The generator progress (3, 5.5) has to come
    // back with the item for the two to be equal.
    EXPECT_EQ(backpack.GetAndRemoveAt(1), second);
    EXPECT_EQ(backpack.Items(), (std::vector<FacadeItemData>{third, first}));
    // Two items remain, so the valid indexes are 0 and 1; 2 is the first one past the end. The
    // count checked afterwards shows that a refused removal takes nothing out.
    ExpectIndexError([&] { backpack.GetAndRemoveAt(2); });
    ExpectIndexError([&] { backpack.GetAndRemoveAt(-1); });
    EXPECT_EQ(backpack.Count(), 2);

    EXPECT_EQ(backpack.Limit(), 2);
    backpack.IncrementLimit();
    EXPECT_EQ(backpack.Limit(), 3);
}

TEST(ItemsForSellContainerTest, DecrementStopsAtZero) {
    Data::ItemsForSellContainer container;
    std::vector<ItemAmount> offers{ItemAmount(ItemData(1, 2), 1), ItemAmount(ItemData(2, 2), 5)};
    container.Update(offers);
    // Overwriting the caller's vector after Update shows that the container holds its own copy:
    // entry 0 stays item (1, 2) with amount 1.
    offers[0] = ItemAmount(ItemData(6, 6), 9);
    EXPECT_EQ(container.GetByIndex(0), ItemAmount(ItemData(1, 2), 1));

    container.DecrementAmountByIndex(0);
    EXPECT_EQ(container.GetByIndex(0).Amount(), 0);
    // The amount goes 1, 0, 0 and never reaches -1. The sold-out entry stays in the list with its
    // item, so index 1 still points at the second offer, which then drops from 5 to 4.
    container.DecrementAmountByIndex(0);
    EXPECT_EQ(container.GetByIndex(0).Amount(), 0);
    EXPECT_EQ(container.GetByIndex(0).ItemData(), ItemData(1, 2));
    container.DecrementAmountByIndex(1);
    EXPECT_EQ(container.GetByIndex(1).Amount(), 4);
}

TEST(ItemsForSellContainerTest, IndexOutsideTheListFailsWithIndex) {
    Data::ItemsForSellContainer container;
    container.Update(std::vector<ItemAmount>{ItemAmount(ItemData(1, 2), 1)});
    // With one entry, 0 is the sole valid index. These values lie just below it, just past it and
    // far past it, for reading and for decrementing alike.
    for (int index : {-1, 1, 100}) {
        ExpectIndexError([&] { container.GetByIndex(index); });
        ExpectIndexError([&] { container.DecrementAmountByIndex(index); });
    }
    EXPECT_EQ(container.GetByIndex(0).Amount(), 1);
}

TEST(FirstItemAppearRewardsGivenTest, AddsEachItemOnce) {
    Data::FirstItemAppearRewardsGiven rewarded;
    ItemData item(2, 4);
    rewarded.Add(item);
    rewarded.Add(item);
    rewarded.Add(ItemDataExtension::With(item, true)); // a locked item is another key
    EXPECT_EQ(rewarded.ItemsRewarded(), (std::vector<ItemData>{item, ItemDataExtension::With(item, true)}));
}

TEST(MaxSeenItemNumbersStorageTest, AddsOnceAndRemoves) {
    Data::MaxSeenItemNumbersStorage seen;
    ItemData a(1, 3), b(2, 2);
    seen.Add(a);
    seen.Add(b);
    // The repeated a is ignored and keeps its first place, so the list is {a, b}, not {a, b, a} or
    // {b, a}.
    seen.Add(a);
    EXPECT_EQ(seen.Items(), (std::vector<ItemData>{a, b}));
    seen.Remove(a);
    // Removing an item that was not stored is accepted without an error and leaves b in place.
    seen.Remove(ItemData(5, 5));
    EXPECT_EQ(seen.Items(), (std::vector<ItemData>{b}));
}

TEST(BoardStateTest, CopiesWhatItIsGiven) {
    std::vector<Core::CellData> cells{Core::CellData(Core::Vector2Int(0, 0), ItemData(1, 1))};
    std::vector<Core::CellGeneratorData> generators{
        Core::CellGeneratorData(Core::Vector2Int(0, 0), Core::GeneratorProgress(1, 2))};
    Data::BoardState board(Core::Vector2Int(7, 7), cells, generators);
    // The sources are emptied after construction; sizes of 1 below prove that the board copied
    // both lists and does not refer to them.
    cells.clear();
    generators.clear();
    EXPECT_EQ(board.Size(), Core::Vector2Int(7, 7));
    EXPECT_EQ(board.CellsData().size(), 1u);
    EXPECT_EQ(board.GeneratorCells().size(), 1u);
    EXPECT_FALSE(board.IsEmpty());

    std::vector<Core::CellData> replacement{Core::CellData(Core::Vector2Int(1, 1)), Core::CellData(Core::Vector2Int(2, 1))};
    board.SetCellsData(replacement);
    replacement.clear();
    EXPECT_EQ(board.CellsData().size(), 2u);
    EXPECT_TRUE(Data::BoardState().IsEmpty());
}

// SetAmount clamps into 0 to the target, here 3: -1 becomes 0 and 7 becomes 3. AllCollected is
// then true for both 3 and 7. Each case gets a new record, so no amount carries over.
TEST(TaskProgressRecordTest, AmountIsClampedToTheTarget) {
    struct Case {
        int set;
        int expected;
    };
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}}) {
        Data::SingleItemTaskProgress progress(ItemAmount(ItemData(1, 1), 3));
        progress.SetAmount(c.set);
        EXPECT_EQ(progress.CurrentAmount(), c.expected) << c.set;
        EXPECT_EQ(progress.AllCollected(), c.expected == 3) << c.set;
    }
}

TEST(TaskProgressRecordTest, OrderCollectsWhenEveryRequirementDoes) {
    std::vector<Data::SingleItemTaskProgress> requirements{Data::SingleItemTaskProgress(ItemAmount(ItemData(1, 1), 1)),
                                                           Data::SingleItemTaskProgress(ItemAmount(ItemData(2, 1), 2))};
    // The amount is set before the order is built from the list, so the order starts with 1 of 1
    // and 0 of 2 collected. One open requirement is enough to keep AllCollected false.
    requirements[0].SetAmount(1);
    Data::MultipleItemsTaskProgress order("task_1_1", requirements);
    EXPECT_FALSE(order.AllCollected());
    // These are the target amounts, not the collected ones: the second entry reads 2 although
    // nothing of it is collected.
    EXPECT_EQ(order.ItemAmounts(), (std::vector<ItemAmount>{ItemAmount(ItemData(1, 1), 1), ItemAmount(ItemData(2, 1), 2)}));
    EXPECT_EQ(order.TaskId(), "task_1_1");
    EXPECT_FALSE(order.Completed());
    // Completion is a flag of its own. Complete sets it even though AllCollected was false just
    // before.
    order.Complete();
    EXPECT_TRUE(order.Completed());
    // An order with no requirements counts as collected, since there is nothing left open.
    EXPECT_TRUE(Data::MultipleItemsTaskProgress("task_1_2", {}).AllCollected());
}

TEST(LocalDeviceSettingsTest, EveryWriteRaisesChangedEvenWithoutChange) {
    Data::LocalDeviceSettings settings;
    int changes = 0;
    // The handler counts notifications, so the total of 4 below stands for one per setter call.
    settings.Changed.Add([&] { ++changes; });
    settings.SetIsMusicOn(true);
    settings.SetIsSoundOn(false);
    settings.SetIsHapticOn(false);
    settings.SetIsSendPush(true);
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(settings.IsMusicOn());
    EXPECT_FALSE(settings.IsSoundOn());
    EXPECT_FALSE(settings.IsHapticOn());
    EXPECT_TRUE(settings.IsSendPush());
}

TEST(LocalDeviceSettingsTest, CopiesCarryValuesButNotSubscribers) {
    Data::LocalDeviceSettings settings;
    int changes = 0;
    settings.Changed.Add([&] { ++changes; });

    // Copy construction takes the values but starts with an empty handler list, so a write to the
    // copy leaves the count at 0.
    Data::LocalDeviceSettings copy = settings;
    copy.SetIsSoundOn(false);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(copy.Changed.HandlerCount(), 0u);

    settings = copy; // loading replaces the values; the subscribers stay
    EXPECT_FALSE(settings.IsSoundOn());
    // The count ends at 1, which covers two rules: the assignment kept the handler of the target,
    // and the assignment itself raised nothing.
    settings.SetIsSoundOn(true);
    EXPECT_EQ(changes, 1);
}

} // namespace
