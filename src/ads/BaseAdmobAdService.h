#pragma once

#include "ads/IMobileAdsSdk.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>

namespace Infrastructure {
struct ICoroutineRunner;
}

namespace TovaneAds {

class MainThreadQueue;

// Keeps one ad of a unit loaded: a failed load is asked again every 20 s, for as long as
// it fails, and a new ad is loaded after each showing. The SDK's callbacks are handed to
// the main thread, and those of an ad that has since been replaced are dropped there.
class BaseAdmobAdService {
public:
    static constexpr double RequestDelay = 20;

    virtual ~BaseAdmobAdService();
    BaseAdmobAdService(const BaseAdmobAdService&) = delete;
    BaseAdmobAdService& operator=(const BaseAdmobAdService&) = delete;

    const std::string& UnitId() const { return _id; }
    bool RetryPending() const { return _coroutineDelayRequest != 0; }

protected:
    BaseAdmobAdService(std::string id, Infrastructure::ICoroutineRunner& coroutineRunner, IMobileAdsSdk& sdk,
                       MainThreadQueue& mainThread);

    // Loading: the old ad goes, a new one is made and loaded.
    void InitializeAd();
    virtual void DestroyOldAdIfExists() = 0;
    virtual void CreateNewAd() = 0;
    virtual void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& reason);

    // Callbacks for a new ad: each hands `handler` to the main thread, where it runs only
    // while the ad it was made for is still this service's current one.
    std::function<void()> OnMainThread(std::function<void()> handler);
    std::function<void(const std::string&)> OnMainThreadWithReason(std::function<void(const std::string&)> handler);
    // Call when a new ad replaces the old one: the old one's callbacks stop counting.
    void NextAd();

    IMobileAdsSdk& Sdk() const { return _sdk; }

private:
    void StopDelayedRequest();
    Engine::Routine DelayRequest();

    std::string _id;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    IMobileAdsSdk& _sdk;
    MainThreadQueue& _mainThread;
    Engine::RoutineHandle _coroutineDelayRequest = 0;
    // Which ad is current; queued callbacks hold it weakly, so none outlive the service.
    std::shared_ptr<int> _currentAd = std::make_shared<int>(0);
};

} // namespace TovaneAds
