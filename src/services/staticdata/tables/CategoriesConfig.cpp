/*
 * Holds the fixed chain lengths by category number and judges from them whether an item can exist.
 * ChainLength picks one of a category's three lengths by item type, and Exists tests the item's
 * number against it.
 */
#include "services/staticdata/tables/CategoriesConfig.h"

#include <stdexcept>

namespace Services {

CategoriesConfig::CategoriesConfig() {
    _configs.emplace(1, Services::CategoryConfig(1, 9, 3, 3));  // weapon
    _configs.emplace(2, Services::CategoryConfig(2, 10, 3, 3)); // food
    _configs.emplace(3, Services::CategoryConfig(3, 11, 3, 3)); // cloth
    // A detail length of 0 means Exists rejects every generator detail here, since its number
    // would have to be at least 1 and at most 0.
    _configs.emplace(4, Services::CategoryConfig(4, 5, 1, 0));  // experience
    _configs.emplace(5, Services::CategoryConfig(5, 5, 1, 0));  // energy
    _configs.emplace(6, Services::CategoryConfig(6, 5, 1, 0));  // ammunition
}

const ICategoryConfig& CategoriesConfig::CategoryConfig(int categoryNumber) const {
    auto it = _configs.find(categoryNumber);
    if (it == _configs.end()) throw std::out_of_range("categoryNumber");
    return it->second;
}

int CategoriesConfig::ChainLength(const Core::ItemData& item) const {
    const ICategoryConfig& config = CategoryConfig(item.Category());
    switch (item.ItemType()) {
    case Core::ItemType::Standard: return config.MainItems();
    case Core::ItemType::Generator: return config.Generators();
    case Core::ItemType::GeneratorDetail: return config.GeneratorDetails();
    }
    throw std::out_of_range("itemType");
}

bool CategoriesConfig::Exists(const Core::ItemData& item) const {
    // Must precede ChainLength, which throws for an unknown category; here that case is simply
    // false.
    if (!_configs.contains(item.Category()) || !Core::IsKnown(item.ItemType())) return false;
    return item.Number() >= 1 && item.Number() <= ChainLength(item);
}

} // namespace Services
