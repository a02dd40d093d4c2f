#pragma once

#include "data/items/ItemData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Data {

// The highest item of each chain seen so far.
class MaxSeenItemNumbersStorage {
public:
    // Appends unless already present.
    void Add(const Core::ItemData& item);
    // Removes it if present.
    void Remove(const Core::ItemData& item);

    const std::vector<Core::ItemData>& Items() const { return _items; }

    friend bool operator==(const MaxSeenItemNumbersStorage&, const MaxSeenItemNumbersStorage&) = default;

    friend void to_json(nlohmann::ordered_json& json, const MaxSeenItemNumbersStorage& value);
    friend void from_json(const nlohmann::ordered_json& json, MaxSeenItemNumbersStorage& value);

private:
    std::vector<Core::ItemData> _items;
};

} // namespace Data
