#pragma once

#include "data/progress/IProgress.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

namespace Engine {
class JsonWriter;
}

namespace Data {

class MemberTexts;

// The three balances and the energy timer's reference time.
class ProgressResources final : public IProgress {
public:
    static constexpr std::string_view TypeName = "ProgressResources";

    int Energy = 100;
    int Bullets = 50;
    int Crystals = 10;
    // Local clock seconds since 1970.
    std::int64_t LastTimeEnergyOut = 0;

    bool operator==(const ProgressResources&) const = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);
};

void WriteJson(Engine::JsonWriter& out, const ProgressResources& value);
// Copies the long members that have not changed since `kept` saw them.
void WriteJson(Engine::JsonWriter& out, const ProgressResources& value, MemberTexts& kept);
void from_json(const nlohmann::ordered_json& json, ProgressResources& value);

} // namespace Data
