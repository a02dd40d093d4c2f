#include "data/progress/ProgressResources.h"

#include "data/JsonMembers.h"

#include <cstdint>
#include <limits>

namespace Data {

void to_json(nlohmann::ordered_json& json, const ProgressResources& value) {
    Engine::NewObject(json, 4);
    json.emplace("Energy", value.Energy);
    json.emplace("Bullets", value.Bullets);
    json.emplace("Crystals", value.Crystals);
    json.emplace("LastTimeEnergyOut", value.LastTimeEnergyOut);
}

void from_json(const nlohmann::ordered_json& json, ProgressResources& value) {
    JsonMembers::RequireObject(json, "ProgressResources");
    JsonMembers::Read(json, "Energy", value.Energy, 0, std::numeric_limits<int>::max());
    JsonMembers::Read(json, "Bullets", value.Bullets, 0, std::numeric_limits<int>::max());
    JsonMembers::Read(json, "Crystals", value.Crystals, 0, std::numeric_limits<int>::max());
    JsonMembers::Read(json, "LastTimeEnergyOut", value.LastTimeEnergyOut, std::int64_t{0},
                      std::numeric_limits<std::int64_t>::max());
}

} // namespace Data
