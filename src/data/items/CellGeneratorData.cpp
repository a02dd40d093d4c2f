/*
 * Saves and loads a cell's generator state. Writing and reading both go through the one member
 * list, and the nested progress is handed over whole, under its own name beside the coordinate.
 */
#include "data/items/CellGeneratorData.h"

#include "data/RecordMembers.h"

namespace Core {

template <typename Table, typename Self>
void CellGeneratorData::Members(Table& table, Self& self) {
    table.Member("_coord", self._coord);
    table.Member("_generatorProgress", self._generatorProgress);
}

void WriteJson(Engine::JsonWriter& out, const CellGeneratorData& value) { Data::RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, CellGeneratorData& value) {
    Data::RecordMembers::Read(json, "CellGeneratorData", value);
}

} // namespace Core
