#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "infrastructure/Platform.h"
#include "infrastructure/states/IState.h"

#include <memory>

namespace Services {
struct IFirebaseBootstrapper;
class AttributionService;
class GameAnalyticsService;
}
namespace Services {
class LocalTestStore;
class LocalTestStoreSheetPresenter;
} // namespace Services
namespace TovaneAds {
class AdMediationSdk;
class AdmobAdsConfig;
class AdmobAdsInitializer;
class LocalAdNetwork;
class LocalAdScreenPresenter;
class MainThreadQueue;
class IAdsLoadingUI;
} // namespace TovaneAds
namespace TovaneUIManagement {
class EscapeButtonListener;
class OpenCloseAnimationsFactory;
} // namespace TovaneUIManagement

namespace Infrastructure {

class AllServices;
class IGameStateMachine;
class SceneLoader;
struct ICoroutineRunner;
struct BuildSettings;

// Creates and registers every service in its fixed order, then waits for the analytics
// check (at most until 2 s after start), starts the outside SDKs and moves on.
class BootstrapState final : public IState {
public:
    static constexpr double AnalyticsWaitLimitSeconds = 2.0;
    static constexpr int MaxWindowLayers = 3;

    BootstrapState(IGameStateMachine& stateMachine, SceneLoader& sceneLoader, ICoroutineRunner& runner, AllServices& services,
                   Services::IFirebaseBootstrapper& firebaseBootstrapper, Platform platform);
    ~BootstrapState() override;

    void Enter() override;
    void Exit() override {}

    const TovaneAds::AdMediationSdk& AdMediation() const { return *_adMediation; }
    const Services::AttributionService& Attribution() const { return *_attribution; }
    const Services::GameAnalyticsService& GameAnalytics() const { return *_gameAnalytics; }
    TovaneAds::LocalAdNetwork& AdNetwork() const { return *_adNetwork; }
    TovaneAds::LocalAdScreenPresenter& AdScreens() const { return *_adScreens; }
    Services::LocalTestStore& PurchaseStore() const { return *_purchaseStore; }
    Services::LocalTestStoreSheetPresenter& StoreSheets() const { return *_storeSheets; }

private:
    void RegisterServices();
    void RegisterUIServices();
    void RegisterAdServices();
    void RegisterPurchaseService();
    Engine::Routine WaitForAnalyticsThenContinue();
    void InitializeOutsideServices();

    IGameStateMachine& _stateMachine;
    SceneLoader& _sceneLoader;
    ICoroutineRunner& _runner;
    AllServices& _services;
    Services::IFirebaseBootstrapper& _firebaseBootstrapper;
    Platform _platform;
    std::unique_ptr<BuildSettings> _settings;
    std::unique_ptr<TovaneAds::AdMediationSdk> _adMediation;
    std::unique_ptr<Services::AttributionService> _attribution;
    std::unique_ptr<Services::GameAnalyticsService> _gameAnalytics;
    // Not registered: only the windows factory uses it.
    std::unique_ptr<TovaneUIManagement::OpenCloseAnimationsFactory> _animationsFactory;
    TovaneUIManagement::EscapeButtonListener* _escapeButtonListener = nullptr;
    // The ad network's callbacks come through the queue: it outlives the network.
    std::unique_ptr<TovaneAds::MainThreadQueue> _mainThread;
    std::unique_ptr<TovaneAds::LocalAdScreenPresenter> _adScreens;
    std::unique_ptr<TovaneAds::LocalAdNetwork> _adNetwork;
    std::unique_ptr<TovaneAds::IAdsLoadingUI> _adsLoadingUI;
    std::unique_ptr<TovaneAds::AdmobAdsConfig> _adsConfig;
    std::unique_ptr<TovaneAds::AdmobAdsInitializer> _adsInitializer;
    Engine::Connection _frameStarted;
    std::unique_ptr<Services::LocalTestStoreSheetPresenter> _storeSheets;
    std::unique_ptr<Services::LocalTestStore> _purchaseStore;
};

} // namespace Infrastructure
