/*
 * Reads the level table once at construction, from row 1 on, into configs kept in table order,
 * which Find then scans by level.
 */
#include "services/staticdata/tables/LevelUpDB.h"

#include "services/staticdata/TableReader.h"

#include <map>

namespace Services {

LevelUpDB::LevelUpDB(const TableReader& table) {
    table.RequireColumns(RewardColumn + 1);
    std::map<int, int> rowOf;
    for (int row = 1; row < table.Height(); ++row) {
        // A row without a level or experience is skipped here, before RequiredInt would ask for
        // the missing cell.
        if (!table.IsGiven(LevelColumn, row) || !table.IsGiven(ExpColumn, row)) continue;
        int level = table.RequiredInt(LevelColumn, row);
        int exp = table.RequiredInt(ExpColumn, row);
        Data::RewardItemsList reward = table.RewardItemsOrNone(RewardColumn, row);
        auto [it, added] = rowOf.emplace(level, row);
        // A repeated level leaves the first entry in rowOf: level 5 in rows 5 and 9 is reported at
        // row 9, naming row 5.
        if (!added) {
            table.Fail(LevelColumn, row,
                       "player level " + std::to_string(level) + " already has row " + std::to_string(it->second));
        }
        _configs.emplace_back(level, exp, std::move(reward));
    }
}

const LevelUpConfig* LevelUpDB::Find(int level) const {
    for (const LevelUpConfig& config : _configs) {
        if (config.Level() == level) return &config;
    }
    return nullptr;
}

} // namespace Services
