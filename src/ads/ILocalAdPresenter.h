#pragma once

#include "ads/IMobileAdsSdk.h"

#include <functional>

namespace TovaneAds {

// Where the local ad network shows its full-screen ads: the game draws them in its own
// art. Main thread only.
class ILocalAdPresenter {
public:
    virtual ~ILocalAdPresenter() = default;
    // `onFinished(watchedToEnd)` runs on the main thread once the player has left the ad.
    virtual void Present(AdFormat format, bool pauseOnBackground, std::function<void(bool watchedToEnd)> onFinished) = 0;
    virtual bool IsPresenting() const = 0;
};

} // namespace TovaneAds
