#pragma once

namespace Services {

// How something was paid for.
enum class ClaimStatus {
    Reward = 0,  // by watching a rewarded advertisement
    Gems = 1,    // with crystals
    Normal = 2,  // without in-game payment: timer, tutorial or real-money purchase
    Bullets = 3, // with bullets
};

} // namespace Services
