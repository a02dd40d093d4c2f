#pragma once

#include "data/items/ItemData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Data {

// Items whose first-appearance reward has been paid.
class FirstItemAppearRewardsGiven {
public:
    // Appends unless an equal item (lock flag included) is already there.
    void Add(const Core::ItemData& item);

    const std::vector<Core::ItemData>& ItemsRewarded() const { return _itemsRewarded; }

    friend bool operator==(const FirstItemAppearRewardsGiven&, const FirstItemAppearRewardsGiven&) = default;

    friend void to_json(nlohmann::ordered_json& json, const FirstItemAppearRewardsGiven& value);
    friend void from_json(const nlohmann::ordered_json& json, FirstItemAppearRewardsGiven& value);

private:
    std::vector<Core::ItemData> _itemsRewarded;
};

} // namespace Data
