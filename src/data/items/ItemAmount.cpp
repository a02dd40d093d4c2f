/*
 * Saves and loads an item with its amount through one member list shared by both directions.
 */
#include "data/items/ItemAmount.h"

#include "data/RecordMembers.h"

#include <cstdint>
#include <limits>

namespace Core {

template <typename Table, typename Self>
void ItemAmount::Members(Table& table, Self& self) {
    table.Member("_itemData", self._itemData);
    // The bounds passed are 0 to the largest int, so zero is within range and negatives are not.
    table.Member("_amount", self._amount, 0, std::numeric_limits<int>::max());
}

void WriteJson(Engine::JsonWriter& out, const ItemAmount& value) { Data::RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, ItemAmount& value) { Data::RecordMembers::Read(json, "ItemAmount", value); }

} // namespace Core
