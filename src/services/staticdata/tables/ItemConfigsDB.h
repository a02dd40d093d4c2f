#pragma once

#include "data/items/ItemData.h"
#include "services/staticdata/tables/ItemConfig.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace Services {

class TableReader;

// The item table, resource "ItemConfigs": prices, resource values and first-merge
// rewards by item identity.
class ItemConfigsDB {
public:
    static constexpr const char* ResourceName = "ItemConfigs";
    static constexpr int NameColumn = 0;
    static constexpr int IdColumn = 1;
    static constexpr int ValueColumn = 4;
    static constexpr int FirstTimeRewardColumn = 5;
    static constexpr int CostSellBulletsColumn = 6;
    static constexpr int CostBuyBulletsColumn = 7;
    static constexpr int CostBuyCrystalsColumn = 8;

    explicit ItemConfigsDB(const TableReader& table);

    // The row stored under exactly this identity, lock flag included. Throws
    // std::out_of_range("itemData" + ID) when there is none.
    const ItemConfig& GetConfig(const Core::ItemData& itemData) const;
    // The same, or nullptr.
    const ItemConfig* FindConfig(const Core::ItemData& itemData) const;

    // Every row in table order with its table row number.
    const std::vector<std::pair<Core::ItemData, int>>& ItemsInTableOrder() const { return _order; }

private:
    std::unordered_map<Core::ItemData, ItemConfig> _configs;
    std::vector<std::pair<Core::ItemData, int>> _order;
};

} // namespace Services
