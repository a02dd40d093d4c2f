/*
 * Configures the SDK before starting it, then starts the ad services from the main-thread queue.
 */
#include "ads/AdmobAdsInitializer.h"

#include "ads/AdmobAdsConfig.h"
#include "ads/IAdService.h"
#include "ads/IMobileAdsSdk.h"
#include "ads/MainThreadQueue.h"

namespace TovaneAds {

void AdmobAdsInitializer::Initialize(std::vector<IAdService*> services) {
    _services = std::move(services);
    _sdk.SetPauseOnBackground(true);
    _sdk.SetRequestConfiguration(_admobAdsConfig.TestDevicesIDs());
    MainThreadQueue* mainThread = &_mainThread;
    // Completion may come on another thread, so the flag and the services are touched only in the
    // queued step; this object must still exist then.
    _sdk.Initialize([this, mainThread] {
        mainThread->Enqueue([this] {
            _initialized = true;
            for (IAdService* service : _services) service->Initialize();
        });
    });
}

} // namespace TovaneAds
