#pragma once

#include "data/items/ItemData.h"
#include "services/staticdata/tables/GeneratorConfig.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace Services {

class TableReader;

// The generator table, resource "Generators".
class GeneratorsDB {
public:
    static constexpr const char* ResourceName = "Generators";
    static constexpr int NameColumn = 0;
    static constexpr int IdColumn = 1;
    static constexpr int ItemsColumn = 4;
    static constexpr int CostCrystalsColumn = 6;
    static constexpr int TimerColumn = 7;
    static constexpr int ResetCostCrystalsColumn = 9;

    explicit GeneratorsDB(const TableReader& table);

    // Looked up unlocked, so a locked generator shares its row. Throws
    // std::out_of_range("generator" + ID) when there is none.
    const GeneratorConfig& GetGeneratorConfig(const Core::ItemData& generator) const;
    const GeneratorConfig* FindGeneratorConfig(const Core::ItemData& generator) const;

    // Every generator in table order with its table row number.
    const std::vector<std::pair<Core::ItemData, int>>& GeneratorsInTableOrder() const { return _order; }

private:
    std::unordered_map<Core::ItemData, GeneratorConfig> _configs;
    std::vector<std::pair<Core::ItemData, int>> _order;
};

} // namespace Services
