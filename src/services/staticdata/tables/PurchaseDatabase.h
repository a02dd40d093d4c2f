#pragma once

#include "services/staticdata/tables/GameProduct.h"

#include <string_view>
#include <vector>

namespace Services {

class TableReader;

// The product table, resource "PurchaseConfigs". Every row is a product; columns 1
// and 2 are free for notes (the shipped table keeps the title and price tier there).
class PurchaseDatabase {
public:
    static constexpr const char* ResourceName = "PurchaseConfigs";
    static constexpr int IdColumn = 0;
    static constexpr int CrystalsColumn = 3;
    static constexpr int EnergyColumn = 4;
    static constexpr int BulletsColumn = 5;

    explicit PurchaseDatabase(const TableReader& table);

    // Throws std::out_of_range("id") for an ID without a row.
    const GameProduct& GetProduct(std::string_view id) const;
    // In table order: the store's catalogue.
    const std::vector<GameProduct>& AllProductsList() const { return _products; }

private:
    std::vector<GameProduct> _products;
};

} // namespace Services
