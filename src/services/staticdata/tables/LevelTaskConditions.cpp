/*
 * Finds an order by scanning the list; the caller gets a copy, or nullopt without a match.
 */
#include "services/staticdata/tables/LevelTaskConditions.h"

namespace Services {

std::optional<TaskConfig> LevelTaskConditions::GetConfigById(std::string_view id) const {
    for (const TaskConfig& config : _taskConfigs) {
        if (config.ID() == id) return config;
    }
    return std::nullopt;
}

} // namespace Services
