#include "data/items/CellGeneratorData.h"

#include "data/JsonMembers.h"

namespace Core {

void to_json(nlohmann::ordered_json& json, const CellGeneratorData& value) {
    Engine::NewObject(json, 2);
    json.emplace("_coord", value._coord);
    json.emplace("_generatorProgress", value._generatorProgress);
}

void from_json(const nlohmann::ordered_json& json, CellGeneratorData& value) {
    Data::JsonMembers::RequireObject(json, "CellGeneratorData");
    Data::JsonMembers::Read(json, "_coord", value._coord);
    Data::JsonMembers::Read(json, "_generatorProgress", value._generatorProgress);
}

} // namespace Core
