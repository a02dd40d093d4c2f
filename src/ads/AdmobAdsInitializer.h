#pragma once

#include <vector>

namespace TovaneAds {

class AdmobAdsConfig;
class IAdService;
class IMobileAdsSdk;
class MainThreadQueue;

// Starts the SDK and, once it has started, the ad services in the order given.
class AdmobAdsInitializer {
public:
    AdmobAdsInitializer(IMobileAdsSdk& sdk, const AdmobAdsConfig& config, MainThreadQueue& mainThread)
        : _sdk(sdk), _admobAdsConfig(config), _mainThread(mainThread) {}

    void Initialize(std::vector<IAdService*> services);
    bool Initialized() const { return _initialized; }

private:
    IMobileAdsSdk& _sdk;
    const AdmobAdsConfig& _admobAdsConfig;
    MainThreadQueue& _mainThread;
    std::vector<IAdService*> _services;
    bool _initialized = false;
};

} // namespace TovaneAds
