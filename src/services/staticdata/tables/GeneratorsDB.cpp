/*
 * Reads each generator's product list, costs and timer into a map keyed by item identity, and
 * records the table order beside it. Lookups go through FindGeneratorConfig, which clears the lock
 * flag first; GetGeneratorConfig adds the exception for a missing row.
 */
#include "services/staticdata/tables/GeneratorsDB.h"

#include "data/items/ItemDataExtension.h"
#include "services/staticdata/TableReader.h"

#include <stdexcept>
#include <string>

namespace Services {

GeneratorsDB::GeneratorsDB(const TableReader& table) {
    table.RequireColumns(ResetCostCrystalsColumn + 1);
    std::unordered_map<Core::ItemData, int> rowOf;
    for (int row = 1; row < table.Height(); ++row) {
        if (!table.IsGiven(IdColumn, row)) continue;
        Core::ItemData key = table.RequiredItem(IdColumn, row);

        // An empty list loads (the generator is simply always dry); the data checker
        // reports it.
        std::vector<Core::ItemData> items;
        if (table.IsGiven(ItemsColumn, row)) {
            // Empty pieces are kept: a trailing comma yields an empty ID, which then fails.
            for (const std::string& piece : TableReader::Split(table.Text(ItemsColumn, row), ',')) {
                // Pieces are appended as written, so the list keeps the order of the field and any
                // repeats: a piece listed twice is produced twice.
                items.push_back(table.ItemFromText(ItemsColumn, row, piece));
            }
        }
        int costCrystals = table.RequiredInt(CostCrystalsColumn, row);
        float timer = table.SecondsOrZero(TimerColumn, row);
        int resetCost = table.RequiredInt(ResetCostCrystalsColumn, row);

        // Checked before anything is stored. The emplace on _configs would silently keep the old
        // row for a repeated key, while _order would still gain a second entry.
        auto [it, added] = rowOf.emplace(key, row);
        if (!added) {
            table.Fail(IdColumn, row, Core::ItemDataExtension::ID(key) + " already has row " + std::to_string(it->second));
        }
        _configs.emplace(key,
                         GeneratorConfig(key, std::move(items), timer, costCrystals, resetCost, table.Text(NameColumn, row)));
        // The hash map has no useful order, so this list carries it, with the row number for
        // reports.
        _order.emplace_back(key, row);
    }
}

const GeneratorConfig& GeneratorsDB::GetGeneratorConfig(const Core::ItemData& generator) const {
    const GeneratorConfig* config = FindGeneratorConfig(generator);
    if (config == nullptr) throw std::out_of_range("generator" + Core::ItemDataExtension::ID(generator));
    return *config;
}

const GeneratorConfig* GeneratorsDB::FindGeneratorConfig(const Core::ItemData& generator) const {
    // The key is a copy with the flag cleared; the caller's item is unchanged.
    auto it = _configs.find(Core::ItemDataExtension::With(generator, false));
    return it == _configs.end() ? nullptr : &it->second;
}

} // namespace Services
