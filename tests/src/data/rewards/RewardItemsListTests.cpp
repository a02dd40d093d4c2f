/*
 * Checks that a reward list expands its counted entries into a flat list of items and keeps its
 * own copy of them, and that a resource reward can be read through the IReward interface.
 */
#include "data/rewards/ResourceReward.h"
#include "data/rewards/RewardItemsList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Core::ItemData;
using Data::RewardItem;
using Data::RewardItemsList;

TEST(RewardItemsListTest, ItemsRepeatsEachEntryCountTimesInOrder) {
    ItemData knife(1, 2);
    ItemData bread(2, 1);
    std::vector<RewardItem> rewards{RewardItem(knife, 3), RewardItem(bread)};
    RewardItemsList list(rewards);
    // Knife with count 3 gives three items; bread, built without a count, counts as 1. That makes
    // four in all.
    EXPECT_EQ(list.Items(), (std::vector<ItemData>{knife, knife, knife, bread}));
    EXPECT_EQ(list.RewardItems()[1].Count(), 1);
}

TEST(RewardItemsListTest, EmptyListYieldsNoItems) {
    EXPECT_TRUE(RewardItemsList().Items().empty());
    // An entry with count 0 is allowed and adds nothing.
    EXPECT_TRUE(RewardItemsList(std::vector<RewardItem>{RewardItem(ItemData(1, 1), 0)}).Items().empty());
}

TEST(RewardItemsListTest, ChangingTheSourceLeavesTheListAlone) {
    std::vector<RewardItem> rewards{RewardItem(ItemData(3, 1), 2)};
    RewardItemsList list(rewards);
    rewards[0] = RewardItem(ItemData(4, 4), 5);
    rewards.push_back(RewardItem(ItemData(5, 1)));
    // Fatal on purpose: the next line indexes entry 0.
    ASSERT_EQ(list.RewardItems().size(), 1u);
    EXPECT_EQ(list.RewardItems()[0], RewardItem(ItemData(3, 1), 2));
    EXPECT_EQ(list.Items().size(), 2u);
}

TEST(ResourceRewardTest, NamesTheResourceAndAmount) {
    Data::ResourceReward reward("crystals", 25);
    const Data::IReward& asReward = reward;
    EXPECT_EQ(asReward.ID(), "crystals");
    EXPECT_EQ(asReward.Value(), 25);
}

} // namespace
