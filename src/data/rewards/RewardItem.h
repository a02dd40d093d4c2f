#pragma once

#include "data/items/ItemData.h"

namespace Data {

// A board item paid as a reward, Count times.
class RewardItem {
public:
    explicit RewardItem(const Core::ItemData& itemData, int count = 1) : _itemData(itemData), _count(count) {}

    const Core::ItemData& ItemData() const { return _itemData; }
    int Count() const { return _count; }

    friend bool operator==(const RewardItem&, const RewardItem&) = default;

private:
    Core::ItemData _itemData;
    int _count;
};

} // namespace Data
