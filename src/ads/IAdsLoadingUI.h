#pragma once

#include <functional>

namespace TovaneAds {

// What the player sees around a rewarded ad that is not there yet.
class IAdsLoadingUI {
public:
    virtual ~IAdsLoadingUI() = default;
    virtual void ShowNoInternet() = 0;
    // The waiting screen: closable after `timeUserCanSkip` s, the no-video warning after
    // `waitMaxTime` s; `onStopWaiting` runs when either ends the wait.
    virtual void ShowWaiting(float timeUserCanSkip, float waitMaxTime, std::function<void()> onStopWaiting) = 0;
    virtual void OnAdShown() = 0;
};

} // namespace TovaneAds
