/*
 * Wraps another rewarded-ad service so that a request made before an ad has loaded can wait behind
 * a loading screen. Show either warns, passes the request straight on, or starts a coroutine that
 * waits for the wrapped service. The handle ties Show, StopWaiting and that coroutine together,
 * with 0 meaning no wait.
 */
#include "ads/RewardedAdServiceUIDecorator.h"

#include "ads/IAdsLoadingUI.h"
#include "engine/device/IDeviceInfo.h"
#include "infrastructure/registry/ICoroutineRunner.h"

namespace TovaneAds {

RewardedAdServiceUIDecorator::RewardedAdServiceUIDecorator(IRewardedAdService& rewardedAdService,
                                                           Infrastructure::ICoroutineRunner& coroutineRunner,
                                                           IAdsLoadingUI& loadingUI, const Engine::IDeviceInfo& device)
    : _rewardedAdService(rewardedAdService), _coroutineRunner(coroutineRunner), _loadingUI(loadingUI), _device(device) {}

void RewardedAdServiceUIDecorator::Initialize() { _rewardedAdService.Initialize(); }

bool RewardedAdServiceUIDecorator::RewardedVideoReady() const { return _rewardedAdService.RewardedVideoReady(); }

void RewardedAdServiceUIDecorator::Show(std::function<void()> rewardPlayer) {
    if (!_device.IsInternetReachable()) {
        _loadingUI.ShowNoInternet();
        return;
    }
    if (_rewardedAdService.RewardedVideoReady()) {
        _rewardedAdService.Show(std::move(rewardPlayer));
        return;
    }
    _loadingUI.ShowWaiting(TimeUserCanSkipWaiting, WaitMaxTime, [this] { StopWaiting(); });
    // A second Show during a wait cancels the first one, and its reward callback goes with it, so
    // two coroutines never wait for the same ad.
    StopWaiting();
    _waitAdCoroutine = _coroutineRunner.StartCoroutine(WaitForAdThenShow(std::move(rewardPlayer)));
}

void RewardedAdServiceUIDecorator::StopWaiting() {
    if (_waitAdCoroutine == 0) return;
    _coroutineRunner.StopCoroutine(_waitAdCoroutine);
    _waitAdCoroutine = 0;
}

Engine::Routine RewardedAdServiceUIDecorator::WaitForAdThenShow(std::function<void()> rewardPlayer) {
    co_await Engine::WaitUntil{[this] { return _rewardedAdService.RewardedVideoReady(); }};
    // Cleared before the calls below, so a StopWaiting they trigger finds 0 and does not stop the
    // coroutine it is called from.
    _waitAdCoroutine = 0;
    _loadingUI.OnAdShown();
    _rewardedAdService.Show(std::move(rewardPlayer));
}

} // namespace TovaneAds
