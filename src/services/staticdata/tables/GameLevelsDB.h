#pragma once

#include "services/staticdata/tables/GameLevelConfig.h"

#include <map>

namespace Services {

class TableReader;

// The game level table, resource "GameLevels". Row r describes game level r; its first
// column only marks the row as used.
class GameLevelsDB {
public:
    static constexpr const char* ResourceName = "GameLevels";
    static constexpr int MarkerColumn = 0;
    static constexpr int RewardColumn = 3;
    static constexpr int ZombieColumn = 4;

    explicit GameLevelsDB(const TableReader& table);

    // Throws std::out_of_range("level") for a level without a row.
    const GameLevelConfig& GetLevelConfig(int level) const;
    int TotalLevelsCount() const { return static_cast<int>(_levels.size()); }
    // Zombie number to the game level whose completion kills it on the level map.
    const std::map<int, int>& ZombiesToKill() const { return _zombiesToKill; }
    const std::map<int, GameLevelConfig>& Levels() const { return _levels; }

private:
    std::map<int, GameLevelConfig> _levels;
    std::map<int, int> _zombiesToKill;
};

} // namespace Services
