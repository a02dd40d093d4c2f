#pragma once

#include "data/rewards/RewardItem.h"

#include <span>
#include <vector>

namespace Data {

// The items a row, an order or a level pays; fixed once built.
class RewardItemsList {
public:
    RewardItemsList() = default;
    explicit RewardItemsList(std::span<const RewardItem> rewardItems) : _rewardItems(rewardItems.begin(), rewardItems.end()) {}

    const std::vector<RewardItem>& RewardItems() const { return _rewardItems; }

    // Each item repeated Count times, in order: the form the items storage takes.
    std::vector<Core::ItemData> Items() const;

private:
    std::vector<RewardItem> _rewardItems;
};

} // namespace Data
