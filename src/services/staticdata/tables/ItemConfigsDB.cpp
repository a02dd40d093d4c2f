/*
 * Loads the item table into a map by item identity plus a list in table order with row numbers.
 * GetConfig and FindConfig share one lookup and differ only in how they answer a missing item: an
 * exception or nullptr.
 */
#include "services/staticdata/tables/ItemConfigsDB.h"

#include "data/items/ItemDataExtension.h"
#include "services/staticdata/TableReader.h"

#include <stdexcept>

namespace Services {

ItemConfigsDB::ItemConfigsDB(const TableReader& table) {
    table.RequireColumns(CostBuyCrystalsColumn + 1);
    std::unordered_map<Core::ItemData, int> rowOf;
    for (int row = 1; row < table.Height(); ++row) {
        if (!table.IsGiven(IdColumn, row)) continue;
        Core::ItemData key = table.RequiredItem(IdColumn, row);
        // The config keeps the ID text as written, while the map uses the parsed key, so two
        // spellings that parse to the same item count as duplicates below.
        ItemConfig config(table.Text(IdColumn, row), table.IntOrZero(ValueColumn, row),
                          table.IntOrZero(CostSellBulletsColumn, row), table.IntOrZero(CostBuyBulletsColumn, row),
                          table.IntOrZero(CostBuyCrystalsColumn, row), table.Text(FirstTimeRewardColumn, row),
                          table.Text(NameColumn, row));
        auto [it, added] = rowOf.emplace(key, row);
        if (!added) {
            table.Fail(IdColumn, row, Core::ItemDataExtension::ID(key) + " already has row " + std::to_string(it->second));
        }
        // Runs only after the duplicate check, which keeps _configs and _order at one entry for
        // each row stored.
        _configs.emplace(key, std::move(config));
        _order.emplace_back(key, row);
    }
}

const ItemConfig& ItemConfigsDB::GetConfig(const Core::ItemData& itemData) const {
    const ItemConfig* config = FindConfig(itemData);
    if (config == nullptr) throw std::out_of_range("itemData" + Core::ItemDataExtension::ID(itemData));
    return *config;
}

const ItemConfig* ItemConfigsDB::FindConfig(const Core::ItemData& itemData) const {
    // Unlike the generator lookup, the lock flag is not cleared here.
    auto it = _configs.find(itemData);
    return it == _configs.end() ? nullptr : &it->second;
}

} // namespace Services
