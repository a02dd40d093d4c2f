#pragma once

#include "ads/BaseAdmobAdService.h"
#include "ads/IRewardedAdEventsProvider.h"
#include "ads/IRewardedAdService.h"

#include <memory>

namespace TovaneAds {

// The rewarded format: shows a loaded ad and calls the reward once it was watched to the
// end. Every state change happens on the main thread.
class AdmobRewardedAdCoreService final : public IRewardedAdService, public IRewardedAdEventsProvider, public BaseAdmobAdService {
public:
    AdmobRewardedAdCoreService(std::string unitId, Infrastructure::ICoroutineRunner& coroutineRunner, IMobileAdsSdk& sdk,
                               MainThreadQueue& mainThread);
    ~AdmobRewardedAdCoreService() override;

    void Initialize() override { InitializeAd(); }
    bool RewardedVideoReady() const override;
    // Ignored while no ad is loaded.
    void Show(std::function<void()> rewardPlayer) override;

protected:
    void DestroyOldAdIfExists() override;
    void CreateNewAd() override;
    void HandleAdLoaded() override;

private:
    void HandleOpening();
    void HandleEarnedReward();
    void HandleClosed();

    std::unique_ptr<IMobileAd> _rewardedAd;
    std::function<void()> _rewardPlayer;
};

} // namespace TovaneAds
