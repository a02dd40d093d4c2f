/*
 * Saves and loads the three balances and the energy reference time through one shared member list,
 * so both directions use the same keys and bounds.
 */
#include "data/progress/ProgressResources.h"

#include "data/RecordMembers.h"

#include <cstdint>
#include <limits>

namespace Data {

template <typename Table, typename Self>
void ProgressResources::Members(Table& table, Self& self) {
    table.Member("Energy", self.Energy, 0, std::numeric_limits<int>::max());
    table.Member("Bullets", self.Bullets, 0, std::numeric_limits<int>::max());
    table.Member("Crystals", self.Crystals, 0, std::numeric_limits<int>::max());
    // The bounds are 64-bit like the field: seconds since 1970 pass the int maximum of 2147483647
    // in 2038.
    table.Member("LastTimeEnergyOut", self.LastTimeEnergyOut, std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
}

void WriteJson(Engine::JsonWriter& out, const ProgressResources& value) { RecordMembers::Write(out, value); }

void WriteJson(Engine::JsonWriter& out, const ProgressResources& value, MemberTexts& kept) {
    RecordMembers::Write(out, value, kept);
}

void from_json(const nlohmann::ordered_json& json, ProgressResources& value) {
    RecordMembers::Read(json, "ProgressResources", value);
}

} // namespace Data
