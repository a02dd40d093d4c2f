/*
 * Saves and loads a board cell through one member list, which both functions at the end share, so
 * names and order cannot differ between them.
 */
#include "data/items/CellData.h"

#include "data/RecordMembers.h"

namespace Core {

template <typename Table, typename Self>
void CellData::Members(Table& table, Self& self) {
    table.Member("_coord", self._coord);
    table.Member("_item", self._item);
}

void WriteJson(Engine::JsonWriter& out, const CellData& value) { Data::RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, CellData& value) { Data::RecordMembers::Read(json, "CellData", value); }

} // namespace Core
