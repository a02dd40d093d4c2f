#include "data/progress/ProgressLevelUp.h"

#include "data/JsonMembers.h"

#include <cstdint>
#include <limits>

namespace Data {

void to_json(nlohmann::ordered_json& json, const ProgressLevelUp& value) {
    Engine::NewObject(json, 2);
    json.emplace("Level", value.Level);
    json.emplace("Exp", value.Exp);
}

void from_json(const nlohmann::ordered_json& json, ProgressLevelUp& value) {
    JsonMembers::RequireObject(json, "ProgressLevelUp");
    JsonMembers::Read(json, "Level", value.Level, 1, std::numeric_limits<int>::max());
    JsonMembers::Read(json, "Exp", value.Exp, 0, std::numeric_limits<int>::max());
}

} // namespace Data
