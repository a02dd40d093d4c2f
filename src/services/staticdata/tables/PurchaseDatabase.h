#pragma once

#include "services/staticdata/tables/GameProduct.h"

#include <string>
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
    static constexpr int TitleColumn = 1;
    static constexpr int PriceColumn = 2;
    static constexpr int CrystalsColumn = 3;
    static constexpr int EnergyColumn = 4;
    static constexpr int BulletsColumn = 5;

    explicit PurchaseDatabase(const TableReader& table);

    // What the note columns say of a product: its title and its price tier, for the
    // shop's rows and the local test store's listings. Read as text; never checked.
    struct Listing {
        std::string Title;
        std::string Price;
    };

    // Throws std::out_of_range("id") for an ID without a row.
    const GameProduct& GetProduct(std::string_view id) const;
    // In table order: the store's catalogue.
    const std::vector<GameProduct>& AllProductsList() const { return _products; }
    // None for an ID without a row.
    const Listing* FindListing(std::string_view id) const;

private:
    std::vector<GameProduct> _products;
    std::vector<Listing> _listings;
};

} // namespace Services
