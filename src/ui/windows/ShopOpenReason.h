#pragma once

namespace UI {

// Why the shop opens, and so where it shows first.
enum class ShopOpenReason {
    None = 0,
    Bullets = 1,  // the bullet packs
    Crystals = 2, // the crystal packs and the store's products
};

} // namespace UI
