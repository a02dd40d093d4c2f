/*
 * Turns the bullet pack table into a list of configs, once, in the constructor. Get then scans
 * that list, which keeps the table's row order. Rows are read from 1, and a row without an ID is
 * passed over.
 */
#include "services/staticdata/tables/BuyBulletsDB.h"

#include "services/staticdata/TableReader.h"

#include <map>
#include <stdexcept>

namespace Services {

BuyBulletsDB::BuyBulletsDB(const TableReader& table) {
    table.RequireColumns(BulletsAmountColumn + 1);
    std::map<std::string, int, std::less<>> rowOf;
    for (int row = 1; row < table.Height(); ++row) {
        if (!table.IsGiven(IdColumn, row)) continue;
        std::string id = table.Text(IdColumn, row);
        int crystals = table.RequiredInt(CrystalsCostColumn, row);
        int bullets = table.RequiredInt(BulletsAmountColumn, row);
        // Has to come before the move of id below. On a repeated ID, emplace keeps the earlier
        // entry, so it->second names the first row.
        auto [it, added] = rowOf.emplace(id, row);
        if (!added) table.Fail(IdColumn, row, TableReader::Quoted(id) + " already has row " + std::to_string(it->second));
        _configs.emplace_back(std::move(id), crystals, bullets);
    }
}

const BuyBulletConfig& BuyBulletsDB::Get(std::string_view id) const {
    for (const BuyBulletConfig& config : _configs) {
        if (config.ID() == id) return config;
    }
    throw std::out_of_range("id");
}

} // namespace Services
