#include "data/items/ItemData.h"

#include "data/JsonMembers.h"

#include <limits>

namespace Core {

std::string ItemData::ToString() const {
    return std::string(Core::ToString(_itemType)) + "_" + std::to_string(_category) + "_" + std::to_string(_number) + "_" +
           (_isLocked ? "True" : "False");
}

void to_json(nlohmann::ordered_json& json, const ItemData& value) {
    Engine::NewObject(json, 4);
    json.emplace("_itemType", static_cast<std::int32_t>(value._itemType));
    json.emplace("_category", value._category);
    json.emplace("_number", value._number);
    json.emplace("_isLocked", value._isLocked);
}

void from_json(const nlohmann::ordered_json& json, ItemData& value) {
    Data::JsonMembers::RequireObject(json, "ItemData");
    constexpr int most = std::numeric_limits<int>::max();
    // Kind, category and number are the item: when one cannot be read the entry is
    // refused rather than turned into another item. An unknown kind would reach every
    // switch over item types.
    int itemType = static_cast<int>(value._itemType);
    Data::JsonMembers::ReadKey(json, "_itemType", itemType, 0, 2);
    value._itemType = static_cast<Core::ItemType>(itemType);
    Data::JsonMembers::ReadKey(json, "_category", value._category, 0, most);
    Data::JsonMembers::ReadKey(json, "_number", value._number, 0, most);
    // A lock flag that cannot be read is only a lock: the item stands unlocked.
    Data::JsonMembers::Read(json, "_isLocked", value._isLocked);
}

} // namespace Core
