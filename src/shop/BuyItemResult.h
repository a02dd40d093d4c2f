#pragma once

namespace Shop {

// Whether a shop offer can be taken now.
enum class BuyItemResult {
    CanBuy = 0,
    NoSpace = 1,
    NoItemsLeft = 2,
    NotEnoughCurrency = 3,
};

} // namespace Shop
