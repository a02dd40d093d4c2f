/*
 * Reads the table from row 1 on into products and their listings, two vectors filled in step so
 * that one index serves both. Lookups scan the products by ID; an unknown ID makes GetProduct
 * throw, while FindListing returns nullptr.
 */
#include "services/staticdata/tables/PurchaseDatabase.h"

#include "services/staticdata/TableReader.h"
#include "services/staticdata/tables/CategoriesNames.h"

#include <map>
#include <stdexcept>

namespace Services {

PurchaseDatabase::PurchaseDatabase(const TableReader& table) {
    table.RequireColumns(BulletsColumn + 1);
    std::map<std::string, int, std::less<>> rowOf;
    for (int row = 1; row < table.Height(); ++row) {
        std::string id = table.Text(IdColumn, row);
        int crystals = table.RequiredInt(CrystalsColumn, row);
        int energy = table.IntOrZeroLenient(EnergyColumn, row);
        int bullets = table.IntOrZeroLenient(BulletsColumn, row);

        std::vector<Data::ResourceReward> rewards;
        // Amounts below 1 add no reward: 50 crystals, 0 energy and 10 bullets give two rewards,
        // crystals first.
        if (crystals >= 1) rewards.emplace_back(CategoriesNames::Crystals, crystals);
        if (energy >= 1) rewards.emplace_back(CategoriesNames::Energy, energy);
        if (bullets >= 1) rewards.emplace_back(CategoriesNames::Ammunition, bullets);

        auto [it, added] = rowOf.emplace(id, row);
        if (!added) table.Fail(IdColumn, row, TableReader::Quoted(id) + " already has row " + std::to_string(it->second));
        // The ID is moved away here, so the duplicate check and its message must come before.
        _products.emplace_back(std::move(id), std::move(rewards));
        _listings.push_back({table.Text(TitleColumn, row), table.Text(PriceColumn, row)});
    }
}

const GameProduct& PurchaseDatabase::GetProduct(std::string_view id) const {
    for (const GameProduct& product : _products) {
        if (product.Id() == id) return product;
    }
    throw std::out_of_range("id");
}

const PurchaseDatabase::Listing* PurchaseDatabase::FindListing(std::string_view id) const {
    // The index found in the products is used in the listings, so both must keep the same order
    // and length.
    for (std::size_t i = 0; i < _products.size(); ++i)
        if (_products[i].Id() == id) return &_listings[i];
    return nullptr;
}

} // namespace Services
