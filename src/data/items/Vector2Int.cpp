/*
 * Saves and loads a coordinate or size as x and y through one member list, which passes no bounds
 * for either number.
 */
#include "data/items/Vector2Int.h"

#include "data/RecordMembers.h"

namespace Core {

template <typename Table, typename Self>
void Vector2Int::Members(Table& table, Self& self) {
    table.Member("x", self.x);
    table.Member("y", self.y);
}

void WriteJson(Engine::JsonWriter& out, const Vector2Int& value) { Data::RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, Vector2Int& value) { Data::RecordMembers::Read(json, "Vector2Int", value); }

} // namespace Core
