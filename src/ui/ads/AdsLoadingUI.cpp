/*
 * Turns the ad service's loading states into interface: a warning window when there is no
 * internet, and a waiting screen that either times out or is closed by the user.
 */
#include "ui/ads/AdsLoadingUI.h"

#include "ui/windows/UIWindowWarning.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/waiting/IWaitingScreenService.h"

namespace Ads {

void AdsLoadingUI::ShowNoInternet() { _windowsService.OpenInHigherLayer<UI::UIWindowWarning>(UI::WarningType::NoInternet); }

void AdsLoadingUI::ShowWaiting(float timeUserCanSkip, float waitMaxTime, std::function<void()> onStopWaiting) {
    // The callback captures the service pointer instead of this, so it depends only on the service
    // still being alive.
    TovaneUIManagement::IWindowsService* windows = &_windowsService;
    auto noVideo = [windows, onStopWaiting] {
        windows->OpenInHigherLayer<UI::UIWindowWarning>(UI::WarningType::NoVideo);
        if (onStopWaiting) onStopWaiting();
    };
    // A timeout warns and then calls onStopWaiting; a close by the user calls it without the
    // warning.
    _waitingScreenService.Open(TovaneUIManagement::WaitingScreenConfiguration::Builder()
                                   .SetAutoCloseTime(waitMaxTime)
                                   .SetOnAutoCloseAction(noVideo)
                                   .SetWithCloseButton(timeUserCanSkip)
                                   .SetOnUserClosedAction(onStopWaiting)
                                   .Build());
}

void AdsLoadingUI::OnAdShown() { _waitingScreenService.Close(); }

} // namespace Ads
