/*
 * Pays a reward for an ad watched to its end and keeps the next ad loading. Show stores the
 * reward; the earned-reward callback takes and runs it, and the close callback clears whatever is
 * left and starts a new load. SDK callbacks arrive through the base class on the main thread.
 */
#include "ads/AdmobRewardedAdCoreService.h"

namespace TovaneAds {

AdmobRewardedAdCoreService::AdmobRewardedAdCoreService(std::string unitId, Infrastructure::ICoroutineRunner& coroutineRunner,
                                                       IMobileAdsSdk& sdk, MainThreadQueue& mainThread)
    : BaseAdmobAdService(std::move(unitId), coroutineRunner, sdk, mainThread) {}

// The base destructor cannot reach this override, so the ad is released here.
AdmobRewardedAdCoreService::~AdmobRewardedAdCoreService() { DestroyOldAdIfExists(); }

bool AdmobRewardedAdCoreService::RewardedVideoReady() const { return _rewardedAd && _rewardedAd->IsLoaded(); }

void AdmobRewardedAdCoreService::Show(std::function<void()> rewardPlayer) {
    if (!RewardedVideoReady()) return;
    _rewardPlayer = std::move(rewardPlayer);
    _rewardedAd->Show();
}

void AdmobRewardedAdCoreService::DestroyOldAdIfExists() {
    if (!_rewardedAd) return;
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void AdmobRewardedAdCoreService::CreateNewAd() {
    // Numbers the new ad before its callbacks are wrapped, since each wrapper keeps the number it
    // sees.
    NextAd();
    AdEvents events;
    events.Loaded = OnMainThread([this] { HandleAdLoaded(); });
    events.FailedToLoad = OnMainThreadWithReason([this](const std::string& reason) { HandleAdFailedToLoad(reason); });
    events.Opening = OnMainThread([this] { HandleOpening(); });
    events.EarnedReward = OnMainThread([this] { HandleEarnedReward(); });
    events.Closed = OnMainThread([this] { HandleClosed(); });
    _rewardedAd = Sdk().CreateAd(AdFormat::Rewarded, UnitId(), std::move(events));
    _rewardedAd->Load();
}

void AdmobRewardedAdCoreService::HandleAdLoaded() {
    // The base cancels any waiting retry first, so listeners of the event find RetryPending false.
    BaseAdmobAdService::HandleAdLoaded();
    RewardedAdLoaded.Invoke();
}

void AdmobRewardedAdCoreService::HandleOpening() { RewardedAdShown.Invoke(); }

void AdmobRewardedAdCoreService::HandleEarnedReward() {
    // Taken first: the reward may show another ad.
    auto reward = std::move(_rewardPlayer);
    _rewardPlayer = nullptr;
    if (reward) reward();
    RewardedAdWatchedCompletely.Invoke();
}

void AdmobRewardedAdCoreService::HandleClosed() {
    // Left early, the reward is never paid.
    _rewardPlayer = nullptr;
    InitializeAd();
}

} // namespace TovaneAds
