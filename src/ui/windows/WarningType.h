#pragma once

namespace UI {

// What the warning window tells the player. The first three are the expected failures of
// purchases and advertisements; the save ones say that progress is at risk or was mended;
// the last ones that a balance is too low for what was tapped.
enum class WarningType {
    NoInternet = 0,
    NoVideo = 1,
    PurchaseFailed = 2,
    SaveFailed = 3,
    SaveRepaired = 4,
    NotEnoughCrystals = 5,
    NotEnoughBullets = 6,
};

} // namespace UI
