#pragma once

#include "ads/IAdService.h"

#include <functional>

namespace TovaneAds {

class IRewardedAdService : public IAdService {
public:
    virtual bool RewardedVideoReady() const = 0;
    // `rewardPlayer` runs on the main thread once the ad was watched to the end; never
    // when the player leaves it early or no ad comes.
    virtual void Show(std::function<void()> rewardPlayer) = 0;
};

} // namespace TovaneAds
