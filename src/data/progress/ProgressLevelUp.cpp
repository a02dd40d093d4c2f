/*
 * Saves and loads the player's level and experience through one shared member list, with or
 * without texts kept from earlier saves.
 */
#include "data/progress/ProgressLevelUp.h"

#include "data/RecordMembers.h"

#include <cstdint>
#include <limits>

namespace Data {

template <typename Table, typename Self>
void ProgressLevelUp::Members(Table& table, Self& self) {
    // Level is bounded from 1 and Exp from 0, which matches the defaults of a fresh record.
    table.Member("Level", self.Level, 1, std::numeric_limits<int>::max());
    table.Member("Exp", self.Exp, 0, std::numeric_limits<int>::max());
}

void WriteJson(Engine::JsonWriter& out, const ProgressLevelUp& value) { RecordMembers::Write(out, value); }

void WriteJson(Engine::JsonWriter& out, const ProgressLevelUp& value, MemberTexts& kept) {
    RecordMembers::Write(out, value, kept);
}

void from_json(const nlohmann::ordered_json& json, ProgressLevelUp& value) {
    RecordMembers::Read(json, "ProgressLevelUp", value);
}

} // namespace Data
