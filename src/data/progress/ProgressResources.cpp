#include "data/progress/ProgressResources.h"

#include "data/JsonMembers.h"

namespace Data {

void to_json(nlohmann::ordered_json& json, const ProgressResources& value) {
    json = nlohmann::ordered_json::object();
    json.emplace("Energy", value.Energy);
    json.emplace("Bullets", value.Bullets);
    json.emplace("Crystals", value.Crystals);
    json.emplace("LastTimeEnergyOut", value.LastTimeEnergyOut);
}

void from_json(const nlohmann::ordered_json& json, ProgressResources& value) {
    JsonMembers::RequireObject(json, "ProgressResources");
    JsonMembers::Read(json, "Energy", value.Energy);
    JsonMembers::Read(json, "Bullets", value.Bullets);
    JsonMembers::Read(json, "Crystals", value.Crystals);
    JsonMembers::Read(json, "LastTimeEnergyOut", value.LastTimeEnergyOut);
}

} // namespace Data
