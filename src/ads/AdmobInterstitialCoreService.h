/*
 * Declares the interstitial service: callers use the two interfaces, while the base class drives
 * loading and retries through the two protected overrides.
 */
#pragma once

#include "ads/BaseAdmobAdService.h"
#include "ads/IInterstitialAdEventsProvider.h"
#include "ads/IInterstitialAdService.h"

#include <memory>

namespace TovaneAds {

// The interstitial format, kept loaded; nothing in the game shows one yet.
class AdmobInterstitialCoreService final : public IInterstitialAdService,
                                           public IInterstitialAdEventsProvider,
                                           public BaseAdmobAdService {
public:
    AdmobInterstitialCoreService(std::string unitId, Infrastructure::ICoroutineRunner& coroutineRunner, IMobileAdsSdk& sdk,
                                 MainThreadQueue& mainThread);
    ~AdmobInterstitialCoreService() override;

    // Also the step that follows a closed ad: each call drops the ad held and loads another.
    void Initialize() override { InitializeAd(); }
    bool InterstitialAdReady() const override;
    // Does nothing, and drops `onAdOpen`, unless an ad is loaded.
    void Show(std::function<void()> onAdOpen) override;

protected:
    void DestroyOldAdIfExists() override;
    void CreateNewAd() override;

private:
    void HandleOpening();

    std::unique_ptr<IMobileAd> _interstitialAd;
    // Set by Show and cleared when the ad opens.
    std::function<void()> _onAdOpen;
};

} // namespace TovaneAds
