#pragma once

#include <string>

namespace Services {

// A product as the purchase store lists it, with the price in the player's currency.
struct StoreProduct {
    std::string Id;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
};

} // namespace Services
