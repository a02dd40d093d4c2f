#pragma once

#include "data/items/ItemAmount.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// The shop's current offers, one per slot; an offer's amount is how many more times
// its slot can be taken.
class ItemsForSellContainer {
public:
    ItemsForSellContainer() = default;

    const std::vector<Core::ItemAmount>& Items() const { return _items; }

    // Both throw std::out_of_range("index") outside 0 .. count - 1.
    const Core::ItemAmount& GetByIndex(int index) const;
    // Lowers the amount by 1; an offer at 0 stays at 0.
    void DecrementAmountByIndex(int index);

    void Update(std::span<const Core::ItemAmount> items) { _items.assign(items.begin(), items.end()); }

    friend bool operator==(const ItemsForSellContainer&, const ItemsForSellContainer&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const ItemsForSellContainer& value);
    friend void from_json(const nlohmann::ordered_json& json, ItemsForSellContainer& value);

private:
    void CheckIndex(int index) const;

    std::vector<Core::ItemAmount> _items;
};

} // namespace Data
