#pragma once

#include "data/progress/IProgress.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Engine {
class JsonWriter;
}

namespace Data {

class MemberTexts;

// Player (experience) level and the experience gathered so far.
class ProgressLevelUp final : public IProgress {
public:
    static constexpr std::string_view TypeName = "ProgressLevelUp";

    int Level = 1;
    int Exp = 0;

    bool operator==(const ProgressLevelUp&) const = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);
};

void WriteJson(Engine::JsonWriter& out, const ProgressLevelUp& value);
// Copies the long members that have not changed since `kept` saw them.
void WriteJson(Engine::JsonWriter& out, const ProgressLevelUp& value, MemberTexts& kept);
void from_json(const nlohmann::ordered_json& json, ProgressLevelUp& value);

} // namespace Data
