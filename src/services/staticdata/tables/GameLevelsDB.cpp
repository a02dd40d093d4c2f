/*
 * Builds two maps in one pass over the table: game level to reward, and zombie number to the level
 * that kills it. A row without a marker adds to neither, and a row without a zombie still adds its
 * level.
 */
#include "services/staticdata/tables/GameLevelsDB.h"

#include "services/staticdata/TableReader.h"

#include <stdexcept>

namespace Services {

GameLevelsDB::GameLevelsDB(const TableReader& table) {
    table.RequireColumns(ZombieColumn + 1);
    for (int row = 1; row < table.Height(); ++row) {
        if (!table.IsGiven(MarkerColumn, row)) continue;
        // The row number is the level number, so a skipped row leaves a gap: with rows 1 and 3
        // used, TotalLevelsCount is 2.
        _levels.emplace(row, GameLevelConfig(row, table.RewardItemsOrNone(RewardColumn, row)));

        if (!table.IsGiven(ZombieColumn, row)) continue;
        std::string marker = table.Text(ZombieColumn, row);
        char digit = marker.back();
        if (digit < '0' || digit > '9') {
            table.Fail(ZombieColumn, row,
                       "expected a zombie marker ending in its number, like \"zombie_3\", " + TableReader::Found(marker));
        }
        // The character becomes its number by subtraction: '3' - '0' is 3.
        auto [it, added] = _zombiesToKill.emplace(digit - '0', row);
        if (!added) {
            table.Fail(ZombieColumn, row,
                       "zombie " + std::string(1, digit) + " is already killed by game level " + std::to_string(it->second));
        }
    }
}

const GameLevelConfig& GameLevelsDB::GetLevelConfig(int level) const {
    auto it = _levels.find(level);
    if (it == _levels.end()) throw std::out_of_range("level");
    return it->second;
}

} // namespace Services
