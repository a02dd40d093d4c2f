#include "data/items/FacadeItemData.h"

#include "data/JsonMembers.h"

#include <stdexcept>

namespace Core {

const Core::GeneratorProgress& FacadeItemData::GeneratorProgress() const {
    if (!IsGenerator()) throw std::logic_error("Item is not generator");
    return _generatorProgress;
}

void to_json(nlohmann::ordered_json& json, const FacadeItemData& value) {
    Engine::NewObject(json, 2);
    json.emplace("_itemData", value._itemData);
    json.emplace("_generatorProgress", value._generatorProgress);
}

void from_json(const nlohmann::ordered_json& json, FacadeItemData& value) {
    Data::JsonMembers::RequireObject(json, "FacadeItemData");
    Data::JsonMembers::Read(json, "_itemData", value._itemData);
    Data::JsonMembers::Read(json, "_generatorProgress", value._generatorProgress);
}

} // namespace Core
