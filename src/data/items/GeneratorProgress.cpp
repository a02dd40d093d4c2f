#include "data/items/GeneratorProgress.h"

#include "data/JsonMembers.h"

#include <cstdint>
#include <limits>

namespace Core {

void to_json(nlohmann::ordered_json& json, const GeneratorProgress& value) {
    Engine::NewObject(json, 2);
    json.emplace("_currentIndex", value._currentIndex);
    json.emplace("_timeOfDischarged", value._timeOfDischarged);
}

void from_json(const nlohmann::ordered_json& json, GeneratorProgress& value) {
    Data::JsonMembers::RequireObject(json, "GeneratorProgress");
    Data::JsonMembers::Read(json, "_currentIndex", value._currentIndex, 0, std::numeric_limits<int>::max());
    Data::JsonMembers::Read(json, "_timeOfDischarged", value._timeOfDischarged, 0.0, std::numeric_limits<double>::max());
}

} // namespace Core
