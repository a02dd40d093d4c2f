#include "data/items/CellData.h"

#include "data/JsonMembers.h"

namespace Core {

void to_json(nlohmann::ordered_json& json, const CellData& value) {
    Engine::NewObject(json, 2);
    json.emplace("_coord", value._coord);
    json.emplace("_item", value._item);
}

void from_json(const nlohmann::ordered_json& json, CellData& value) {
    Data::JsonMembers::RequireObject(json, "CellData");
    Data::JsonMembers::Read(json, "_coord", value._coord);
    Data::JsonMembers::Read(json, "_item", value._item);
}

} // namespace Core
