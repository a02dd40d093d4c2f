/*
 * Expands counted rewards into a flat list: an item with Count 3 appears three times running, one
 * with Count 0 not at all.
 */
#include "data/rewards/RewardItemsList.h"

namespace Data {

std::vector<Core::ItemData> RewardItemsList::Items() const {
    std::vector<Core::ItemData> items;
    for (const RewardItem& reward : _rewardItems) {
        for (int i = 0; i < reward.Count(); ++i) items.push_back(reward.ItemData());
    }
    return items;
}

} // namespace Data
