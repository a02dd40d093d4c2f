#include "infrastructure/states/BootstrapState.h"

#include "ads/AdMediationSdk.h"
#include "engine/app/Application.h"
#include "engine/device/IDeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "infrastructure/AllServices.h"
#include "infrastructure/BuildSettings.h"
#include "infrastructure/ICoroutineRunner.h"
#include "infrastructure/states/IGameStateMachine.h"
#include "infrastructure/states/LoadProgressState.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/IFirebaseBootstrapper.h"
#include "services/gametime/GameTimeService.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/staticdata/StaticDataProvider.h"

namespace Infrastructure {

BootstrapState::BootstrapState(IGameStateMachine& stateMachine, SceneLoader& sceneLoader, ICoroutineRunner& runner,
                               AllServices& services, Services::IFirebaseBootstrapper& firebaseBootstrapper, Platform platform)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _runner(runner), _services(services),
      _firebaseBootstrapper(firebaseBootstrapper), _platform(platform),
      _settings(std::make_unique<BuildSettings>(BuildSettings::Load())),
      _adMediation(std::make_unique<TovaneAds::AdMediationSdk>()),
      _attribution(std::make_unique<Services::AttributionService>()),
      _gameAnalytics(std::make_unique<Services::GameAnalyticsService>()) {
    RegisterServices();
}

BootstrapState::~BootstrapState() = default;

// Each service gets the services registered before it; the order is fixed.
void BootstrapState::RegisterServices() {
    using namespace Services;

    // 1. Tables: a table that fails to load stops start-up here.
    auto& staticData = _services.RegisterSingle<IStaticDataProvider>(
        std::make_shared<StaticDataProvider>(StaticDataProvider::FromResources()));

    // 3-4. Progress and its saved form.
    auto& progress = _services.RegisterSingle<IPersistantProgressService>(std::make_shared<PersistantProgressService>(staticData));
    auto& saveLoad = _services.RegisterSingle<ISavedLoadService>(std::make_shared<SaveLoadService>(progress, _platform.Store));

    // 14. Play time.
    _services.RegisterSingle<IGameTimeService>(std::make_shared<GameTimeService>(progress, saveLoad));
}

void BootstrapState::Enter() {
    Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
    // Multi-touch is off in the engine's input: only the first finger is the pointer.
    if (auto* app = Engine::Application::Current()) app->Backend().SetTargetFrameRate(60);
    _firebaseBootstrapper.Initialize();
    _runner.StartCoroutine(WaitForAnalyticsThenContinue());
}

Engine::Routine BootstrapState::WaitForAnalyticsThenContinue() {
    // Counted from application start, not from when the wait began.
    co_await Engine::WaitUntil{[this] {
        return _firebaseBootstrapper.Checked() || Engine::Time::RealtimeSinceStartup() >= AnalyticsWaitLimitSeconds;
    }};
    InitializeOutsideServices();
    _stateMachine.Enter<LoadProgressState>();
}

void BootstrapState::InitializeOutsideServices() {
    _adMediation->InitializationFinished.Add([] {});
    _adMediation->SetSdkKey(_settings->AdMediationSdkKey);
    _adMediation->SetUserId(_platform.Device.DeviceUniqueIdentifier());
    _adMediation->SetVerboseLogging(true);
    _adMediation->Initialize();

    Services::AttributionService::Config config;
    config.AppToken = _settings->AttributionAppToken;
    _attribution->Start(config);

    _gameAnalytics->Initialize();
}

} // namespace Infrastructure
