#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "infrastructure/Platform.h"
#include "infrastructure/states/IState.h"

#include <memory>

namespace Services {
struct IFirebaseBootstrapper;
class AttributionService;
class GameAnalyticsService;
class IAnalyticsSink;
class NullAnalyticsSink;
}
namespace TovaneAds {
class AdMediationSdk;
}
namespace TovanePushNotifications {
class PushNotificationsInitializer;
class RecordingNotifications;
class IDeviceNotifications;
} // namespace TovanePushNotifications
namespace TovaneUIManagement {
class EscapeButtonListener;
class OpenCloseAnimationsFactory;
}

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
    // The platform's sink, or one that records nothing when analytics are switched off.
    Services::IAnalyticsSink& AnalyticsSink() const { return *_analyticsSink; }
    const TovanePushNotifications::PushNotificationsInitializer& PushNotifications() const { return *_pushNotifications; }
    // Made here, switched on by EnterGameSceneState once the first screen is up.
    TovaneUIManagement::EscapeButtonListener* BackKeyListener() const { return _backKeyListener.Get(); }

private:
    void RegisterServices();
    void RegisterUIServices();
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
    // The platform's scheduler, or one that only records when there is none.
    std::unique_ptr<TovanePushNotifications::RecordingNotifications> _recordedNotifications;
    std::unique_ptr<TovanePushNotifications::PushNotificationsInitializer> _pushNotifications;
    // Not registered: only the windows factory uses it.
    std::unique_ptr<TovaneUIManagement::OpenCloseAnimationsFactory> _animationsFactory;
    Engine::Ref<TovaneUIManagement::EscapeButtonListener> _backKeyListener;
};

} // namespace Infrastructure
