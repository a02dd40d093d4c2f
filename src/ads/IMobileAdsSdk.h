#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TovaneAds {

enum class AdFormat { Rewarded, Interstitial };

// What an ad object reports. The network may call these on any thread; the game hands
// each to the main thread before it touches anything.
struct AdEvents {
    std::function<void()> Loaded;
    std::function<void(const std::string& reason)> FailedToLoad;
    std::function<void()> Opening;
    // Rewarded ads only: the player watched to the end.
    std::function<void()> EarnedReward;
    std::function<void()> Closed;
};

// One ad of a unit, as the mobile ads SDK hands it out. Main thread only.
class IMobileAd {
public:
    virtual ~IMobileAd() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Ignored unless loaded.
    virtual void Show() = 0;
    // Detaches every callback; the object does nothing afterwards.
    virtual void Destroy() = 0;
};

// The operations of the mobile ads SDK the game relies on.
class IMobileAdsSdk {
public:
    virtual ~IMobileAdsSdk() = default;
    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(std::vector<std::string> testDeviceIds) = 0;
    // `onComplete` may come on any thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<IMobileAd> CreateAd(AdFormat format, const std::string& unitId, AdEvents events) = 0;
};

} // namespace TovaneAds
