#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "infrastructure/Platform.h"
#include "infrastructure/states/IState.h"
#include "ui/screens/LoadingScreen.h"

#include <memory>

namespace Services {
struct IFirebaseBootstrapper;
class AttributionService;
class GameAnalyticsService;
class IAnalyticsSink;
class NullAnalyticsSink;
} // namespace Services
namespace Services {
class GameFactory;
class IPurchaseNotices;
class LocalTestStore;
} // namespace Services
namespace UI {
class LocalAdScreenPresenter;
class LocalTestStoreSheetPresenter;
} // namespace UI
namespace TovaneAds {
class AdMediationSdk;
class AdmobAdsConfig;
class AdmobAdsInitializer;
class LocalAdNetwork;
class MainThreadQueue;
class IAdsLoadingUI;
} // namespace TovaneAds
namespace TovanePushNotifications {
class PushNotificationsInitializer;
class RecordingNotifications;
class IDeviceNotifications;
} // namespace TovanePushNotifications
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
    UI::LocalAdScreenPresenter& AdScreens() const { return *_adScreens; }
    Services::LocalTestStore& PurchaseStore() const { return *_purchaseStore; }
    UI::LocalTestStoreSheetPresenter& StoreSheets() const { return *_storeSheets; }
    // The platform's sink, or one that records nothing when analytics are switched off.
    Services::IAnalyticsSink& AnalyticsSink() const { return *_analyticsSink; }
    const TovanePushNotifications::PushNotificationsInitializer& PushNotifications() const { return *_pushNotifications; }
    // Made here, switched on by EnterGameSceneState once the first screen is up.
    TovaneUIManagement::EscapeButtonListener* BackKeyListener() const { return _backKeyListener.Get(); }

private:
    void RegisterServices();
    void RegisterUIServices();
    void RegisterAdServices();
    void RegisterPurchaseService();
    void InitializeNotifications();
    Engine::Routine WaitForAnalyticsThenContinue();
    void InitializeOutsideServices();

    IGameStateMachine& _stateMachine;
    SceneLoader& _sceneLoader;
    ICoroutineRunner& _runner;
    AllServices& _services;
    Services::IFirebaseBootstrapper& _firebaseBootstrapper;
    Platform _platform;
    std::unique_ptr<BuildSettings> _settings;
    std::unique_ptr<Services::NullAnalyticsSink> _noAnalytics;
    Services::IAnalyticsSink* _analyticsSink;
    std::unique_ptr<TovaneAds::AdMediationSdk> _adMediation;
    std::unique_ptr<Services::AttributionService> _attribution;
    std::unique_ptr<Services::GameAnalyticsService> _gameAnalytics;
    UI::LoadingScreen::Shown& _loading;
    // The platform's scheduler, or one that only records when there is none.
    std::unique_ptr<TovanePushNotifications::RecordingNotifications> _recordedNotifications;
    std::unique_ptr<TovanePushNotifications::PushNotificationsInitializer> _pushNotifications;
    // Not registered: only the windows factory uses it.
    std::unique_ptr<TovaneUIManagement::OpenCloseAnimationsFactory> _animationsFactory;
    // The ad network's callbacks come through the queue: it outlives the network.
    std::unique_ptr<TovaneAds::MainThreadQueue> _mainThread;
    std::unique_ptr<UI::LocalAdScreenPresenter> _adScreens;
    std::unique_ptr<TovaneAds::LocalAdNetwork> _adNetwork;
    std::unique_ptr<TovaneAds::IAdsLoadingUI> _adsLoadingUI;
    std::unique_ptr<TovaneAds::AdmobAdsConfig> _adsConfig;
    std::unique_ptr<TovaneAds::AdmobAdsInitializer> _adsInitializer;
    Engine::Connection _frameStarted;
    std::unique_ptr<UI::LocalTestStoreSheetPresenter> _storeSheets;
    std::unique_ptr<Services::LocalTestStore> _purchaseStore;
    std::unique_ptr<Services::IPurchaseNotices> _purchaseNotices;
    Services::GameFactory* _gameFactory = nullptr;
    Engine::Ref<TovaneUIManagement::EscapeButtonListener> _backKeyListener;
};

} // namespace Infrastructure
