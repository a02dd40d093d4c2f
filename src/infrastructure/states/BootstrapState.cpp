/*
 * Builds the game's services during construction and starts the outside SDKs once the state is
 * entered. The constructor runs RegisterServices, which fills the registry in dependency order and
 * ends with the UI, notification, ad and purchase steps. The last three look up earlier services
 * with Single and dereference the result at once, so whatever they name must be registered before
 * they run. Helpers that stay out of the registry live in members and are passed on by reference
 * or raw pointer. Enter starts a routine that waits for the analytics check or the time limit,
 * initializes the SDKs and enters LoadProgressState.
 */
#include "infrastructure/states/BootstrapState.h"

#include "ads/AdMediationSdk.h"
#include "ads/AdmobAdsConfig.h"
#include "ads/AdmobAdsInitializer.h"
#include "ads/AdmobInterstitialCoreService.h"
#include "ads/AdmobRewardedAdCoreService.h"
#include "ads/LocalAdNetwork.h"
#include "ads/MainThreadQueue.h"
#include "ads/RewardedAdServiceUIDecorator.h"
#include "core/tasks/AllTasksProgressFactory.h"
#include "engine/app/Application.h"
#include "engine/device/IDeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "infrastructure/BuildSettings.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/GameContext.h"
#include "infrastructure/registry/ICoroutineRunner.h"
#include "infrastructure/states/IGameStateMachine.h"
#include "infrastructure/states/LoadProgressState.h"
#include "localization/LocalizationService.h"
#include "push_notifications/DeviceNotificationsScheduler.h"
#include "push_notifications/GameNotifications.h"
#include "push_notifications/PushNotificationsInitializer.h"
#include "push_notifications/RecordingNotifications.h"
#include "services/analytics/AnalyticsEventsListener.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/FirebaseAnalyticsSender.h"
#include "services/analytics/GameAnalyticsService.h"
#include "services/analytics/IAnalyticsSink.h"
#include "services/analytics/IFirebaseBootstrapper.h"
#include "services/audio/AudioService.h"
#include "services/factory/AssetsProvider.h"
#include "services/factory/GameFactory.h"
#include "services/gameevents/GameEventsRaiser.h"
#include "services/gametime/GameTimeService.h"
#include "services/itemsstorage/ItemsStorageService.h"
#include "services/levelup/LevelUpService.h"
#include "services/links/ExternalLinks.h"
#include "services/merge/MergePolicy.h"
#include "services/progress/PendingLevelClaim.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/purchases/LocalTestStore.h"
#include "services/purchases/PurchaseService.h"
#include "services/resources/ResourcesStorageService.h"
#include "services/rewards/ResourceCollectorFactory.h"
#include "services/rewards/RewardReceiver.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "services/unlocked/UnlockedItemsService.h"
#include "services/vibration/VibrationService.h"
#include "shop/ShopDevice.h"
#include "ui/GameUIAssets.h"
#include "ui/ads/AdsLoadingUI.h"
#include "ui/ads/LocalAdScreenPresenter.h"
#include "ui/purchases/LocalTestStoreSheet.h"
#include "ui/purchases/PurchaseNotices.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/windows/WindowEnergyOut.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui_management/EscapeButtonListener.h"
#include "ui_management/EventSystemToggle.h"
#include "ui_management/UIRootFactory.h"
#include "ui_management/WindowsFactory.h"
#include "ui_management/WindowsService.h"
#include "ui_management/animations/OpenCloseAnimationsFactory.h"
#include "ui_management/screens/ScreensService.h"
#include "ui_management/waiting/WaitingScreenService.h"

#include <map>
#include <string>

namespace Infrastructure {

// Members initialize in the order the class declares them, so _settings and _noAnalytics exist
// before _analyticsSink chooses, and _gameAnalytics receives the chosen sink. The platform's sink
// is taken when it is present and the settings enable analytics; if either condition fails, the
// null sink takes its place and callers need no null check. A GameContext must be alive by now,
// because Current throws without one.
BootstrapState::BootstrapState(IGameStateMachine& stateMachine, SceneLoader& sceneLoader, ICoroutineRunner& runner,
                               AllServices& services, Services::IFirebaseBootstrapper& firebaseBootstrapper, Platform platform)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _runner(runner), _services(services),
      _firebaseBootstrapper(firebaseBootstrapper), _platform(platform),
      _settings(std::make_unique<BuildSettings>(BuildSettings::Load())),
      _noAnalytics(std::make_unique<Services::NullAnalyticsSink>()),
      _analyticsSink(_platform.Analytics && _settings->AnalyticsEnabled ? _platform.Analytics : _noAnalytics.get()),
      _adMediation(std::make_unique<TovaneAds::AdMediationSdk>()), _attribution(std::make_unique<Services::AttributionService>()),
      _gameAnalytics(std::make_unique<Services::GameAnalyticsService>(*_analyticsSink, _platform.Clock)),
      _loading(GameContext::Current().State<UI::LoadingScreen::Shown>()) {
    // Runs inside the constructor, so the accessors that dereference a member have their object
    // before Enter is called. An exception from a registration leaves the constructor, and the
    // state is never made.
    RegisterServices();
}

// Defaulted here and not in the class: unique_ptr needs the complete type to delete it, and the
// header only forward-declares most of the types its members own.
BootstrapState::~BootstrapState() = default;

// Each service gets the services registered before it; the order is fixed.
void BootstrapState::RegisterServices() {
    using namespace Services;

    // Texts first: every later part may show one. The saved choice or the device's language.
    _services.RegisterSingle<LocalizeService::ILocalizationService>(
        LocalizeService::LocalizationService::FromResources(_platform.Store, _platform.Device.PreferredLanguages()));

    // 1. Tables: a table that fails to load stops start-up here.
    auto& staticData = _services.RegisterSingle<IStaticDataProvider>(
        _platform.Tables ? std::make_shared<StaticDataProvider>(*_platform.Tables)
                         : std::make_shared<StaticDataProvider>(StaticDataProvider::FromResources()));

    // 2. Templates, pictures and effects by item.
    auto& assets = _services.RegisterSingle<IAssetsProvider>(std::make_shared<AssetsProvider>());

    // 3-4. Progress and its saved form.
    auto& progress =
        _services.RegisterSingle<IPersistantProgressService>(std::make_shared<PersistantProgressService>(staticData));
    auto& saveLoad = _services.RegisterSingle<ISavedLoadService>(
        std::make_shared<SaveLoadService>(progress, _platform.Store, &_platform.Clock));

    _services.RegisterSingle<IPendingLevelClaim>(std::make_shared<PendingLevelClaim>(_platform.Store, progress));

    // 5-8. Balances, discovery, item objects and the saved board.
    auto& resources = _services.RegisterSingle<IResourcesStorageService>(
        std::make_shared<ResourcesStorageService>(progress, saveLoad, _platform.Clock));
    auto& unlockedItems =
        _services.RegisterSingle<IUnlockedItemsService>(std::make_shared<UnlockedItemsService>(progress, saveLoad));
    // RegisterSingle returns the implementation type, so this pointer is a GameFactory and not an
    // IGameFactory. RegisterUIServices needs that to set OnGeneratorEnergyOut once the windows
    // exist. The registry owns the object.
    _gameFactory = &_services.RegisterSingle<IGameFactory>(std::make_shared<GameFactory>(assets, resources));
    auto& itemsStorage = _services.RegisterSingle<IItemsStorageService>(
        std::make_shared<ItemsStorageService>(progress, saveLoad, unlockedItems, _platform.Random));

    // 9. Experience and the player level.
    auto& levelUp =
        _services.RegisterSingle<ILevelUpService>(std::make_shared<LevelUpService>(progress, saveLoad, staticData, itemsStorage));

    // 10. Merge rules.
    _services.RegisterSingle<IMergePolicy>(std::make_shared<MergePolicy>(staticData));

    // 11. Paying resources.
    auto& collectors =
        _services.RegisterSingle<IResourceCollectorFactory>(std::make_shared<ResourceCollectorFactory>(resources, levelUp));

    // 12. Music and sounds; the collectors play their collect sound through it.
    collectors.SetAudio(_services.RegisterSingle<IAudioService>(std::make_shared<AudioService>(progress)));

    // 13. Game events.
    auto& events = _services.RegisterSingle<IGameEventsRaiser>(std::make_shared<GameEventsRaiser>());

    // 14. Play time.
    auto& gameTime = _services.RegisterSingle<IGameTimeService>(std::make_shared<GameTimeService>(progress, saveLoad));

    // 15. Analytics: game events become analytics events once the dependency check passed.
    // The listener goes with the run's services, before the run's context.
    GameContext* context = &GameContext::Current();
    _services.RegisterSingle<IAnalyticsEventsListener>(std::make_shared<AnalyticsEventsListener>(
        events, gameTime, std::make_unique<FirebaseAnalyticsSender>(_firebaseBootstrapper, *_analyticsSink, _platform.Clock),
        progress, staticData, *_gameAnalytics, [context]() -> std::shared_ptr<const Data::AllTasksProgress> {
            // The factory's state is looked up when the listener calls this, not during
            // registration, so it is made on first use. The captured pointer ties the lookup to
            // this run's context even if another context has become the current one by then.
            return context->State<Core::AllTasksProgressFactory>().Shared();
        }));

    // 16. Vibration.
    _services.RegisterSingle<IVibrationService>(std::make_shared<VibrationService>(progress));

    // The device (links, reachability) and the build's addresses, for the settings window's buttons.
    // The platform outlives the registry; it is not owned here.
    _services.RegisterSingle<Engine::IDeviceInfo>(
        std::shared_ptr<Engine::IDeviceInfo>(&_platform.Device, [](Engine::IDeviceInfo*) {}));
    _services.RegisterSingle<ExternalLinks>(
        std::make_shared<ExternalLinks>(_settings->SupportEmail, _settings->PrivacyPolicyUrl, _settings->StoreLinkForm));

    // The UI step comes first because the ad and purchase steps take the UI root and the windows
    // from the registry, and both add an overlay check to the back-key listener it creates. Moving
    // either ahead of it would dereference a null service.
    RegisterUIServices();
    RegisterAdServices();
    InitializeNotifications();
    RegisterPurchaseService();
}

// After the advertisements: the local notifications, the daily reminder first.
void BootstrapState::InitializeNotifications() {
    using namespace TovanePushNotifications;
    IDeviceNotifications* device = _platform.Notifications;
    if (!device) {
        // Without a platform scheduler a recorder takes its place, so the code below has one path.
        // The recorder is a member declared before _pushNotifications and is therefore destroyed
        // after it, which keeps the raw pointer captured below valid for the initializer's whole
        // life.
        _recordedNotifications = std::make_unique<RecordingNotifications>();
        device = _recordedNotifications.get();
    }
    auto& progress = *_services.Single<Services::IPersistantProgressService>();
    auto& texts = *_services.Single<LocalizeService::ILocalizationService>();
    const Engine::IClock& clock = _platform.Clock;
    // The initializer gets a maker instead of a finished scheduler, because the scheduler needs
    // the notification list that Initialize supplies. The device pointer is copied into the
    // lambda; the clock capture refers to the clock object itself, not to the local name, so it
    // still works after this function returns.
    _pushNotifications = std::make_unique<PushNotificationsInitializer>([device, &clock](NotificationsList list) {
        return std::make_unique<DeviceNotificationsScheduler>(std::move(list), *device, clock);
    });
    _pushNotifications->Initialize({std::make_shared<Exit24HoursNotification>(progress, clock, texts),
                                    std::make_shared<FullEnergyNotification>(progress, clock, texts)});
}

// 17-22. Windows, screens and the waiting screen; then the back-key listener.
void BootstrapState::RegisterUIServices() {
    using namespace TovaneUIManagement;
    UI::GameUIAssets::RegisterAll();
    auto& uiRootFactory = _services.RegisterSingle<IUIRootFactory>(std::make_shared<UIRootFactory>());
    auto& touchLocker = _services.RegisterSingle<ITouchLocker>(std::make_shared<EventSystemToggle>(uiRootFactory));
    _animationsFactory = std::make_unique<OpenCloseAnimationsFactory>();
    auto& windowsFactory =
        _services.RegisterSingle<IWindowsFactory>(std::make_shared<WindowsFactory>(uiRootFactory, *_animationsFactory));
    // The windows service and the factory need each other. The service takes the factory in its
    // constructor, and the factory learns of the service afterwards through SetWindowsService, so
    // both calls must happen before a window is opened.
    auto windowsService = std::make_shared<WindowsService>(windowsFactory, touchLocker, MaxWindowLayers);
    windowsFactory.SetWindowsService(*windowsService);
    auto& windows = _services.RegisterSingle<IWindowsService>(windowsService);
    auto& waitingScreen = _services.RegisterSingle<IWaitingScreenService>(std::make_shared<WaitingScreenService>(uiRootFactory));
    auto& screens = _services.RegisterSingle<IScreensService>(std::make_shared<ScreensService>());

    Engine::GameObject& listener = Engine::GameObject::Create(EscapeButtonListener::ObjectName);
    // Kept across scene loads: the later steps add their overlay checks to this one listener, and
    // it is switched on only after the first screen is up.
    Engine::GameObject::DontDestroyOnLoad(&listener);
    auto& backKey = listener.AddComponent<EscapeButtonListener>();
    backKey.Construct(windows, waitingScreen, screens, touchLocker);
    // Held as a Ref because the scene owns the component. The ad and purchase steps ask Get for it
    // and skip their overlay check when it returns null.
    _backKeyListener = &backKey;
    // A generator tapped without energy opens the energy window.
    if (_gameFactory) _gameFactory->OnGeneratorEnergyOut = [&windows] { windows.OpenInCurrentLayer<UI::WindowEnergyOut>(); };
}

// 23-26. Rewarded and interstitial ads over the local ad network. The network calls back
// on its worker thread; each callback waits in the queue for the start of the next frame.
void BootstrapState::RegisterAdServices() {
    using namespace TovaneAds;
    auto& uiRoot = *_services.Single<TovaneUIManagement::IUIRootFactory>();
    auto& windows = *_services.Single<TovaneUIManagement::IWindowsService>();
    auto& waitingScreen = *_services.Single<TovaneUIManagement::IWaitingScreenService>();

    _mainThread = std::make_unique<MainThreadQueue>();
    _adScreens = std::make_unique<UI::LocalAdScreenPresenter>(uiRoot);
    // The network holds the presenter as a raw pointer. _adScreens is declared before _adNetwork,
    // so on destruction the network goes first and the presenter is still there for it.
    _adNetwork = std::make_unique<LocalAdNetwork>(_platform.Outside.Ads);
    _adNetwork->SetPresenter(_adScreens.get());
    // Reports a presented ad to the back-key listener as an overlay. The question is asked through
    // a lambda, so the answer is the state at the moment of the call.
    if (auto* backKey = _backKeyListener.Get())
        backKey->AddOverlay([screens = _adScreens.get()] { return screens->IsPresenting(); });
    // The network and the queue are both driven from the frame start. With no current application
    // nothing subscribes here, so this code neither ticks the network nor empties the queue.
    if (auto* app = Engine::Application::Current())
        _frameStarted = app->FrameStarted.Subscribe([this] {
            // Tick comes before RunPending, so callbacks that are in the queue when Tick returns
            // still run in this frame. The reverse order would hold them until the next one.
            _adNetwork->Tick(Engine::Time::RealtimeSinceStartup());
            _mainThread->RunPending();
        });

    _adsConfig = std::make_unique<AdmobAdsConfig>(_settings->RewardedAdUnitId, _settings->InterstitialAdUnitId);
    // Kept in a local as the concrete type because it is used twice: the decorator wraps it by
    // reference, and the registry later takes it as the provider of rewarded ad events.
    auto rewardedCore =
        std::make_shared<AdmobRewardedAdCoreService>(_adsConfig->RewardedVideoID(), _runner, *_adNetwork, *_mainThread);
    _adsLoadingUI = std::make_unique<Ads::AdsLoadingUI>(waitingScreen, windows);
    auto decorator = std::make_shared<RewardedAdServiceUIDecorator>(*rewardedCore, _runner, *_adsLoadingUI, _platform.Device);
    auto interstitial =
        std::make_shared<AdmobInterstitialCoreService>(_adsConfig->InterstitialID(), _runner, *_adNetwork, *_mainThread);
    // Code that asks for a rewarded ad gets the decorator, while the rewarded events come from the
    // core inside it. The interstitial object fills two slots, one for showing and one for its
    // events.
    _services.RegisterSingle<IRewardedAdService>(decorator);
    _services.RegisterSingle<IInterstitialAdService>(interstitial);
    _services.RegisterSingle<IInterstitialAdEventsProvider>(interstitial);
    _services.RegisterSingle<IRewardedAdEventsProvider>(rewardedCore);
    // The level window's extra bullets cost an advertisement.
    UI::WindowOrdersCompleted::RewardedAd() = [ads = decorator.get()](std::function<void()> onRewarded) {
        // Goes through the decorator and not the core, so the window takes the same path as a
        // caller that asks the registry for IRewardedAdService.
        ads->Show(std::move(onRewarded));
    };
    // Comes last, when the network has its presenter and both ad services exist. The rewarded
    // entry in the list is the decorator, not the core.
    _adsInitializer = std::make_unique<AdmobAdsInitializer>(*_adNetwork, *_adsConfig, *_mainThread);
    _adsInitializer->Initialize({decorator.get(), interstitial.get()});
}

// 27. In-app purchases through the local test store, paid into the balances.
void BootstrapState::RegisterPurchaseService() {
    using namespace Services;
    auto& staticData = *_services.Single<IStaticDataProvider>();
    auto& uiRoot = *_services.Single<TovaneUIManagement::IUIRootFactory>();
    const PurchaseDatabase& products = staticData.PurchaseDatabase();

    std::map<std::string, LocalTestStore::Listing> listings;
    // Each product gets a listing even when the table has no row for it; then its id serves as the
    // title and the price is 0. A repeated product id overwrites the earlier entry, because the
    // map is keyed by id.
    for (const GameProduct& product : products.AllProductsList()) {
        const auto* listing = products.FindListing(product.Id());
        // Stays 0 when std::stod throws, since the assignment is then never reached. "4.99" gives
        // 4.99, and "4.99 USD" does too because parsing stops at the first character that does not
        // fit. "$4.99" or an empty text throws and leaves 0.
        double price = 0;
        try {
            price = listing ? std::stod(listing->Price) : 0;
        } catch (const std::exception&) {
            // An unreadable price is only logged, so one bad row does not stop start-up. A product
            // with no row at all gets 0 without this warning.
            Engine::Log::Warning("test store: no price for " + product.Id() + " in " + PurchaseDatabase::ResourceName +
                                 "; it sells for 0");
        }
        listings[product.Id()] = {listing ? listing->Title : product.Id(), price};
    }
    // Declared before _purchaseStore and so destroyed after it: the store keeps a raw pointer to
    // this presenter from SetSheet on.
    _storeSheets = std::make_unique<UI::LocalTestStoreSheetPresenter>(uiRoot);
    _purchaseStore = std::make_unique<LocalTestStore>(_platform.Outside.Store, std::move(listings), _platform.Store, _runner);
    _purchaseStore->SetSheet(_storeSheets.get());
    if (auto* backKey = _backKeyListener.Get())
        backKey->AddOverlay([sheets = _storeSheets.get()] { return sheets->IsPresenting(); });

    _purchaseNotices = std::make_unique<UI::PurchaseNotices>(*_services.Single<TovaneUIManagement::IWindowsService>(),
                                                             *_services.Single<TovaneUIManagement::ITouchLocker>(), _runner);
    GameContext* context = &GameContext::Current();
    // The game scene flag is passed as a question, not as a value. It is set later in start-up, so
    // a bool copied here would stay false for the whole run.
    PurchaseService::Dependencies dependencies{products,          _runner,
                                               *_purchaseStore,   _platform.Store,
                                               *_purchaseNotices, [context] { return context->EnteredGameScene(); }};
    auto receiver = std::make_unique<RewardReceiver>(*_services.Single<IResourceCollectorFactory>());
    auto& purchases = _services.RegisterSingle<IPurchaseService>(
        std::make_shared<PurchaseService>(std::move(dependencies), std::move(receiver)));
    // Called after registration, so a lookup of IPurchaseService made while it runs already finds
    // the service.
    purchases.Initialize();

    // What the shop reads of the device.
    _services.RegisterSingle<Shop::ShopDevice>(
        std::make_shared<Shop::ShopDevice>(_platform.Clock, _platform.Random, _platform.Device));
}

// Returns without waiting. The change to the next state happens later, inside the routine started
// on the last line.
void BootstrapState::Enter() {
    Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
    // Multi-touch is off in the engine's input: only the first finger is the pointer.
    if (auto* app = Engine::Application::Current()) app->Backend().SetTargetFrameRate(60);
    // Must come before the routine starts, which polls Checked on this same object.
    _firebaseBootstrapper.Initialize();
    // The services are registered; the bar creeps on over the wait for the analytics check.
    _loading.Report(UI::LoadingScreen::Step::ServicesReady, static_cast<float>(AnalyticsWaitLimitSeconds));
    _runner.StartCoroutine(WaitForAnalyticsThenContinue());
}

// The wait ends on whichever comes first, the finished check or the limit, and start-up goes on
// either way. If the wait begins 1.4 s after start and the check never finishes, it lasts about
// 0.6 s; if it begins at 2.5 s, the condition already holds on its first test.
Engine::Routine BootstrapState::WaitForAnalyticsThenContinue() {
    // Counted from application start, not from when the wait began.
    co_await Engine::WaitUntil{
        [this] { return _firebaseBootstrapper.Checked() || Engine::Time::RealtimeSinceStartup() >= AnalyticsWaitLimitSeconds; }};
    // The SDKs are started before the state change, so LoadProgressState is entered with their
    // start calls already made.
    InitializeOutsideServices();
    _stateMachine.Enter<LoadProgressState>();
}

// Runs after the analytics wait. The key, the user id and the logging switch are set before
// Initialize so that they are in place when the mediation SDK starts.
void BootstrapState::InitializeOutsideServices() {
    // The handler is empty because no step here depends on the mediation SDK having finished;
    // start-up continues without waiting for it.
    _adMediation->InitializationFinished.Add([] {});
    _adMediation->SetSdkKey(_settings->AdMediationSdkKey);
    _adMediation->SetUserId(_platform.Device.DeviceUniqueIdentifier());
    _adMediation->SetVerboseLogging(true);
    _adMediation->Initialize();

    // Only the app token is filled in; the other fields of the config keep their defaults.
    Services::AttributionService::Config config;
    config.AppToken = _settings->AttributionAppToken;
    _attribution->Start(config);

    // The events listener has held a reference to this object since registration, but it is
    // initialized only now, once the wait is over.
    _gameAnalytics->Initialize();
}

} // namespace Infrastructure
