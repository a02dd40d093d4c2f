/*
 * Shows a loaded interstitial and replaces it once it closes. CreateNewAd wires the ad's callbacks
 * through the base class, which runs them on the main thread; closing goes back to InitializeAd,
 * so the next ad starts loading straight away.
 */
#include "ads/AdmobInterstitialCoreService.h"

namespace TovaneAds {

AdmobInterstitialCoreService::AdmobInterstitialCoreService(std::string unitId, Infrastructure::ICoroutineRunner& coroutineRunner,
                                                           IMobileAdsSdk& sdk, MainThreadQueue& mainThread)
    : BaseAdmobAdService(std::move(unitId), coroutineRunner, sdk, mainThread) {}

// Done here because by the time the base destructor runs, this override can no longer be reached.
AdmobInterstitialCoreService::~AdmobInterstitialCoreService() { DestroyOldAdIfExists(); }

bool AdmobInterstitialCoreService::InterstitialAdReady() const { return _interstitialAd && _interstitialAd->IsLoaded(); }

void AdmobInterstitialCoreService::Show(std::function<void()> onAdOpen) {
    if (!InterstitialAdReady()) return;
    _onAdOpen = std::move(onAdOpen);
    _interstitialAd->Show();
}

void AdmobInterstitialCoreService::DestroyOldAdIfExists() {
    if (!_interstitialAd) return;
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void AdmobInterstitialCoreService::CreateNewAd() {
    // Must precede the wrapping below, which records the current ad number; the other way round,
    // the new ad's callbacks would be dropped as outdated.
    NextAd();
    AdEvents events;
    events.Loaded = OnMainThread([this] { HandleAdLoaded(); });
    events.FailedToLoad = OnMainThreadWithReason([this](const std::string& reason) { HandleAdFailedToLoad(reason); });
    events.Opening = OnMainThread([this] { HandleOpening(); });
    events.Closed = OnMainThread([this] { InitializeAd(); });
    _interstitialAd = Sdk().CreateAd(AdFormat::Interstitial, UnitId(), std::move(events));
    _interstitialAd->Load();
}

void AdmobInterstitialCoreService::HandleOpening() {
    // Emptied before the call, so one Show runs it at most once.
    auto onAdOpen = std::move(_onAdOpen);
    _onAdOpen = nullptr;
    if (onAdOpen) onAdOpen();
    InterstitialAdOpen.Invoke();
}

} // namespace TovaneAds
