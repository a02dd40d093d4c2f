#pragma once

namespace UI {

// What the warning window tells the player: the expected failures of purchases and
// advertisements, and a balance too low for what was tapped.
enum class WarningType {
    NoInternet = 0,
    NoVideo = 1,
    PurchaseFailed = 2,
    NotEnoughCrystals = 5,
    NotEnoughBullets = 6,
};

} // namespace UI
