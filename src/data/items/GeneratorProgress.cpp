/*
 * Saves and loads a generator's index and discharge time through one member list that also carries
 * the bounds of each number.
 */
#include "data/items/GeneratorProgress.h"

#include "data/RecordMembers.h"

#include <cstdint>
#include <limits>

namespace Core {

template <typename Table, typename Self>
void GeneratorProgress::Members(Table& table, Self& self) {
    table.Member("_currentIndex", self._currentIndex, 0, std::numeric_limits<int>::max());
    // The bounds run from 0, the charged state, up to the largest finite double.
    table.Member("_timeOfDischarged", self._timeOfDischarged, 0.0, std::numeric_limits<double>::max());
}

void WriteJson(Engine::JsonWriter& out, const GeneratorProgress& value) { Data::RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, GeneratorProgress& value) {
    Data::RecordMembers::Read(json, "GeneratorProgress", value);
}

} // namespace Core
