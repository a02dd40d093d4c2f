#include "data/items/Vector2Int.h"

#include "data/JsonMembers.h"

namespace Core {

void to_json(nlohmann::ordered_json& json, const Vector2Int& value) {
    Engine::NewObject(json, 2);
    json.emplace("x", value.x);
    json.emplace("y", value.y);
}

void from_json(const nlohmann::ordered_json& json, Vector2Int& value) {
    Data::JsonMembers::RequireObject(json, "Vector2Int");
    Data::JsonMembers::Read(json, "x", value.x);
    Data::JsonMembers::Read(json, "y", value.y);
}

} // namespace Core
