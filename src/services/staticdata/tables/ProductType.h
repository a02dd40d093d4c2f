#pragma once

namespace Services {

// How the purchase store treats a product; every pack of the game can be bought again.
enum class ProductType {
    Consumable = 0,
};

} // namespace Services
