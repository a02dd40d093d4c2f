#pragma once

#include "services/staticdata/tables/TaskConfig.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Services {

// The orders of one game level, in table order.
class LevelTaskConditions {
public:
    explicit LevelTaskConditions(int levelNumber) : _levelNumber(levelNumber) {}

    int LevelNumber() const { return _levelNumber; }
    // A copy of the list.
    std::vector<TaskConfig> TaskConfigsList() const { return _taskConfigs; }
    int Count() const { return static_cast<int>(_taskConfigs.size()); }
    // The first order whose ID is exactly `id`.
    std::optional<TaskConfig> GetConfigById(std::string_view id) const;

    void Add(TaskConfig config) { _taskConfigs.push_back(std::move(config)); }

private:
    int _levelNumber;
    std::vector<TaskConfig> _taskConfigs;
};

} // namespace Services
