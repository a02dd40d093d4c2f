#pragma once

#include "data/items/ItemAmount.h"
#include "data/items/ItemData.h"

#include <stdexcept>
#include <vector>

namespace Shop {

// No generator stands on the board or in the backpack, so there is nothing to draw from.
class NoGeneratorsError : public std::runtime_error {
public:
    NoGeneratorsError() : std::runtime_error("Any generators found") {}
};

class IItemsForSellProvider {
public:
    virtual ~IItemsForSellProvider() = default;
    // Throws NoGeneratorsError when there is nothing to draw from.
    virtual std::vector<Core::ItemData> Get(int count) = 0;
    virtual std::vector<Core::ItemAmount> GetAmounts(int count) = 0;
};

} // namespace Shop
