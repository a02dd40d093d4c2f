#pragma once

#include "services/staticdata/tables/LevelUpConfig.h"

#include <vector>

namespace Services {

class TableReader;

// The player level table, resource "LevelUp".
class LevelUpDB {
public:
    static constexpr const char* ResourceName = "LevelUp";
    static constexpr int LevelColumn = 0;
    static constexpr int ExpColumn = 1;
    static constexpr int RewardColumn = 2;

    explicit LevelUpDB(const TableReader& table);

    // In table order.
    const std::vector<LevelUpConfig>& LevelUpConfigs() const { return _configs; }
    // The row of a player level, or nullptr.
    const LevelUpConfig* Find(int level) const;

private:
    std::vector<LevelUpConfig> _configs;
};

} // namespace Services
