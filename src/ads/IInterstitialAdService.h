/*
 * The contract for showing an interstitial: ask whether one is ready, then show it.
 */
#pragma once

#include "ads/IAdService.h"

#include <functional>

namespace TovaneAds {

class IInterstitialAdService : public IAdService {
public:
    virtual bool InterstitialAdReady() const = 0;
    virtual void Show(std::function<void()> onAdOpen) = 0;
};

} // namespace TovaneAds
