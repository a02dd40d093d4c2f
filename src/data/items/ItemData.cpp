#include "data/items/ItemData.h"

#include "data/RecordMembers.h"

#include <limits>

namespace Core {

std::string ItemData::ToString() const {
    return std::string(Core::ToString(_itemType)) + "_" + std::to_string(_category) + "_" + std::to_string(_number) + "_" +
           (_isLocked ? "True" : "False");
}

// Kind, category and number are the item: when one cannot be read the entry is refused
// rather than turned into another item. An unknown kind would reach every switch over item
// types. A lock flag that cannot be read is only a lock: the item stands unlocked.
template <typename Table, typename Self>
void ItemData::Members(Table& table, Self& self) {
    constexpr int most = std::numeric_limits<int>::max();
    table.Key("_itemType", self._itemType, 0, 2);
    table.Key("_category", self._category, 0, most);
    table.Key("_number", self._number, 0, most);
    table.Member("_isLocked", self._isLocked);
}

void WriteJson(Engine::JsonWriter& out, const ItemData& value) { Data::RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, ItemData& value) { Data::RecordMembers::Read(json, "ItemData", value); }

} // namespace Core
