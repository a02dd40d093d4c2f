/*
 * Guards access to an item's generator state, and saves and loads the pair through one member
 * list.
 */
#include "data/items/FacadeItemData.h"

#include "data/RecordMembers.h"

#include <stdexcept>

namespace Core {

const Core::GeneratorProgress& FacadeItemData::GeneratorProgress() const {
    if (!IsGenerator()) throw std::logic_error("Item is not generator");
    return _generatorProgress;
}

template <typename Table, typename Self>
void FacadeItemData::Members(Table& table, Self& self) {
    table.Member("_itemData", self._itemData);
    // Listed for every item type: this uses the field itself, since the getter would throw for an
    // item that is not a generator.
    table.Member("_generatorProgress", self._generatorProgress);
}

void WriteJson(Engine::JsonWriter& out, const FacadeItemData& value) { Data::RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, FacadeItemData& value) {
    Data::RecordMembers::Read(json, "FacadeItemData", value);
}

} // namespace Core
