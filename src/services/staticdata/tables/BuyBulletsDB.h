#pragma once

#include "services/staticdata/tables/BuyBulletConfig.h"

#include <string_view>
#include <vector>

namespace Services {

class TableReader;

// The bullet pack table, resource "BuyBulletsConfigsDB"; the shop names its packs by ID.
class BuyBulletsDB {
public:
    static constexpr const char* ResourceName = "BuyBulletsConfigsDB";
    static constexpr int IdColumn = 0;
    static constexpr int CrystalsCostColumn = 2;
    static constexpr int BulletsAmountColumn = 3;

    explicit BuyBulletsDB(const TableReader& table);

    // Throws std::out_of_range("id") for an ID without a row.
    const BuyBulletConfig& Get(std::string_view id) const;
    // In table order.
    const std::vector<BuyBulletConfig>& All() const { return _configs; }

private:
    std::vector<BuyBulletConfig> _configs;
};

} // namespace Services
