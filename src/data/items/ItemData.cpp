#include "data/items/ItemData.h"

#include "data/JsonMembers.h"

namespace Core {

std::string ItemData::ToString() const {
    return std::string(Core::ToString(_itemType)) + "_" + std::to_string(_category) + "_" + std::to_string(_number) +
           "_" + (_isLocked ? "True" : "False");
}

void to_json(nlohmann::ordered_json& json, const ItemData& value) {
    json = nlohmann::ordered_json::object();
    json.emplace("_itemType", static_cast<std::int32_t>(value._itemType));
    json.emplace("_category", value._category);
    json.emplace("_number", value._number);
    json.emplace("_isLocked", value._isLocked);
}

void from_json(const nlohmann::ordered_json& json, ItemData& value) {
    Data::JsonMembers::RequireObject(json, "ItemData");
    int itemType = static_cast<int>(value._itemType);
    Data::JsonMembers::Read(json, "_itemType", itemType);
    // An unknown kind would reach every switch over item types; refuse it here.
    if (!IsKnown(static_cast<Core::ItemType>(itemType))) {
        throw nlohmann::ordered_json::type_error::create(302, "_itemType must be 0, 1 or 2", &json);
    }
    value._itemType = static_cast<Core::ItemType>(itemType);
    Data::JsonMembers::Read(json, "_category", value._category);
    Data::JsonMembers::Read(json, "_number", value._number);
    Data::JsonMembers::Read(json, "_isLocked", value._isLocked);
}

} // namespace Core
