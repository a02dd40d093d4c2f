#pragma once

#include "ads/IMobileAdsSdk.h"
#include "ads/LocalAdNetworkOptions.h"

#include <memory>
#include <string>
#include <vector>

#if DUSTLANTERN_THREADS
#include <thread>
#endif

namespace TovaneAds {

class ILocalAdPresenter;

// The stand-in for the mobile ads SDK on the desktop: ads "load" after a delay on the
// network's own clock, show through the game's presenter and call back, like the SDK,
// from a thread of their own. Nothing leaves the machine.
class LocalAdNetwork final : public IMobileAdsSdk {
public:
    static constexpr double InitializeSeconds = 0.2;
    static constexpr double LoadSeconds = 1.0;
    static constexpr double SlowLoadSeconds = 4.0;
    static constexpr double FailSeconds = 1.0;

    explicit LocalAdNetwork(LocalAdNetworkOptions options);
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    // Main thread. Unset, a shown ad closes at once unwatched.
    void SetPresenter(ILocalAdPresenter* presenter);
    // Main thread, once a frame: the network's clock in seconds of real time. Without a
    // worker thread the callbacks that have come due run here.
    void Tick(double now);
    bool UsesWorkerThread() const { return _usesWorker; }
    LocalAdFill Fill() const { return _options.Fill; }

    void SetPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(std::vector<std::string> testDeviceIds) override;
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<IMobileAd> CreateAd(AdFormat format, const std::string& unitId, AdEvents events) override;

    // The network's state shared with its ads and its worker; ads outlive the network safely.
    struct Shared;

private:
    void RunWorker();

    LocalAdNetworkOptions _options;
    bool _usesWorker = false;
    std::shared_ptr<Shared> _shared;
#if DUSTLANTERN_THREADS
    std::thread _worker;
#endif
};

} // namespace TovaneAds
