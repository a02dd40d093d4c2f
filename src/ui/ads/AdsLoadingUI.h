#pragma once

#include "ads/IAdsLoadingUI.h"

namespace TovaneUIManagement {
class IWaitingScreenService;
class IWindowsService;
} // namespace TovaneUIManagement

namespace Ads {

// The game's side of a rewarded ad that is not there: the warnings and the waiting screen.
class AdsLoadingUI final : public TovaneAds::IAdsLoadingUI {
public:
    AdsLoadingUI(TovaneUIManagement::IWaitingScreenService& waitingScreenService,
                 TovaneUIManagement::IWindowsService& windowsService)
        : _waitingScreenService(waitingScreenService), _windowsService(windowsService) {}

    void ShowNoInternet() override;
    void ShowWaiting(float timeUserCanSkip, float waitMaxTime, std::function<void()> onStopWaiting) override;
    void OnAdShown() override;

private:
    TovaneUIManagement::IWaitingScreenService& _waitingScreenService;
    TovaneUIManagement::IWindowsService& _windowsService;
};

} // namespace Ads
