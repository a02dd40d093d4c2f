#pragma once

#include "data/items/ItemData.h"
#include "services/staticdata/tables/CategoryConfig.h"

#include <map>

namespace Services {

// The chain lengths of the six categories. Fixed in the program: the art and the
// board layout are made for exactly these chains.
class CategoriesConfig {
public:
    CategoriesConfig();

    // Throws std::out_of_range("categoryNumber") for a number other than 1 to 6.
    const ICategoryConfig& CategoryConfig(int categoryNumber) const;
    const std::map<int, Services::CategoryConfig>& All() const { return _configs; }

    // The highest number of the item's chain, by its type.
    int ChainLength(const Core::ItemData& item) const;
    // True when the category exists and the number lies within its chain for the type.
    bool Exists(const Core::ItemData& item) const;

private:
    std::map<int, Services::CategoryConfig> _configs;
};

} // namespace Services
