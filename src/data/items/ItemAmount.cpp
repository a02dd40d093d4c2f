#include "data/items/ItemAmount.h"

#include "data/JsonMembers.h"

#include <cstdint>
#include <limits>

namespace Core {

void to_json(nlohmann::ordered_json& json, const ItemAmount& value) {
    Engine::NewObject(json, 2);
    json.emplace("_itemData", value._itemData);
    json.emplace("_amount", value._amount);
}

void from_json(const nlohmann::ordered_json& json, ItemAmount& value) {
    Data::JsonMembers::RequireObject(json, "ItemAmount");
    Data::JsonMembers::Read(json, "_itemData", value._itemData);
    Data::JsonMembers::Read(json, "_amount", value._amount, 0, std::numeric_limits<int>::max());
}

} // namespace Core
