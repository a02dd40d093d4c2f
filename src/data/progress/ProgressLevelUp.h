#pragma once

#include "data/progress/IProgress.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Data {

// Player (experience) level and the experience gathered so far.
class ProgressLevelUp final : public IProgress {
public:
    static constexpr std::string_view TypeName = "ProgressLevelUp";

    int Level = 1;
    int Exp = 0;

    bool operator==(const ProgressLevelUp&) const = default;
};

void to_json(nlohmann::ordered_json& json, const ProgressLevelUp& value);
void from_json(const nlohmann::ordered_json& json, ProgressLevelUp& value);

} // namespace Data
