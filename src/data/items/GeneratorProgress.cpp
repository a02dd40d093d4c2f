#include "data/items/GeneratorProgress.h"

#include "data/JsonMembers.h"

namespace Core {

void to_json(nlohmann::ordered_json& json, const GeneratorProgress& value) {
    json = nlohmann::ordered_json::object();
    json.emplace("_currentIndex", value._currentIndex);
    json.emplace("_timeOfDischarged", value._timeOfDischarged);
}

void from_json(const nlohmann::ordered_json& json, GeneratorProgress& value) {
    Data::JsonMembers::RequireObject(json, "GeneratorProgress");
    Data::JsonMembers::Read(json, "_currentIndex", value._currentIndex);
    Data::JsonMembers::Read(json, "_timeOfDischarged", value._timeOfDischarged);
}

} // namespace Core
