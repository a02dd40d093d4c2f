/*
 * Turns a loaded game into a running one when the start-up sequence reaches its last state. Enter
 * creates the interface roots first, starts sound and game time, and only then opens a screen,
 * because screens and windows need roots to hang from. The composers built in OpenFirstScreen stay
 * with the state and fill the screens as they open, so later callers can ask it for the parts on
 * show. The first-launch flag set while progress was loaded decides between game screen and level
 * map.
 */
#include "infrastructure/states/EnterGameSceneState.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/GameContext.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/IGameStateMachine.h"
#include "services/analytics/IAnalyticsEventsListener.h"
#include "services/audio/IAudioService.h"
#include "services/gametime/IGameTimeService.h"
#include "services/levelup/ILevelUpService.h"
#include "services/progress/IPendingLevelClaim.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/rewards/ResourceEffectTemplates.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/windows/SaveWarnings.h"
#include "ui/windows/WindowExit.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui_management/EscapeButtonListener.h"
#include "ui_management/IUIRootFactory.h"
#include "ui_management/IWindowsFactory.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"

#include <stdexcept>

namespace Infrastructure {

// Require is called for each service here, at construction, so the services must be registered
// before this state is built. The references are kept for the state's whole life, so the registry
// has to outlive it.
EnterGameSceneState::EnterGameSceneState(IGameStateMachine& stateMachine, GameContext& context, Platform platform)
    : _stateMachine(stateMachine), _context(context),
      _progress(context.Services().Require<Services::IPersistantProgressService>()),
      _saveLoad(context.Services().Require<Services::ISavedLoadService>()),
      _gameTime(context.Services().Require<Services::IGameTimeService>()),
      _audio(context.Services().Require<Services::IAudioService>()),
      _claims(context.Services().Require<Services::IPendingLevelClaim>()),
      _uiRootFactory(context.Services().Require<TovaneUIManagement::IUIRootFactory>()),
      _windowsFactory(context.Services().Require<TovaneUIManagement::IWindowsFactory>()),
      _windows(context.Services().Require<TovaneUIManagement::IWindowsService>()),
      _screens(context.Services().Require<TovaneUIManagement::IScreensService>()), _platform(platform) {}

EnterGameSceneState::~EnterGameSceneState() = default;

void EnterGameSceneState::Enter() {
    _uiRootFactory.CreateUIRoot();
    _windowsFactory.CreateWindowsRoot();
    _audio.Initialize();
    _audio.PlayMelody(TovaneSounds::AudioFileName::music);
    _gameTime.Initialize();
    // Analytics is optional: Single may give null, and start-up then goes on without it, unlike
    // the services taken with Require.
    if (auto* analytics = _context.Services().Single<Services::IAnalyticsEventsListener>()) analytics->Initialize();
    // OpenFirstScreen asks the same flag again, so the name kept here matches the opened screen
    // only while nothing changes the flag in between.
    _firstScreen = _progress.IsFirstGameLaunch() ? "UIScreenGame" : "UIScreenLevelMap";
    Engine::Log::Info("entered the game scene; first screen " + _firstScreen);
    OpenFirstScreen();
    // The first screen stands underneath: the loading screen fades off it.
    _context.State<UI::LoadingScreen::Shown>().Hide();
    // The back key means nothing before there is a screen to go back from.
    if (auto* bootstrap = _stateMachine.GetState<BootstrapState>())
        if (auto* backKey = bootstrap->BackKeyListener()) backKey->SetListening(true);
    Engine::GameObject::Create(UI::SaveWarnings::ObjectName).AddComponent<UI::SaveWarnings>().Construct(_saveLoad, _windows);
    _context.SetEnteredGameScene();
    // The window's close button asks first, as the back key on the map does; asked again
    // while the question is up, it closes.
    if (auto* app = Engine::Application::Current())
        app->SetCloseRequestHandler([windows = &_windows] {
            // False lets the application close, true keeps it running because the question was put
            // up instead. The handler captures the windows service and not this state, so that
            // service must live as long as the handler is set.
            if (dynamic_cast<UI::WindowExit*>(windows->TopmostWindow())) return false;
            windows->OpenInCurrentLayer<UI::WindowExit>();
            return true;
        });
}

void EnterGameSceneState::OpenFirstScreen() {
    // Old composers go before new ones are built; assigning alone would construct the replacement
    // while the old one still existed.
    _gameScreen.reset();
    _levelMap.reset();
    // Both composers must exist before the Open calls below, since they fill a screen as it opens.
    // Both are made whichever screen comes first, because the player can move to the other later.
    _gameScreen = std::make_unique<UI::GameScreenComposer>(_platform.Clock, _platform.Random, _progress);
    _levelMap =
        std::make_unique<UI::LevelMapComposer>(_platform.Clock, _context.Services().Require<Services::IResourcesStorageService>(),
                                               _context.Services().Require<Services::ILevelUpService>(), _windows);
    if (_progress.IsFirstGameLaunch())
        _screens.Open<UI::UIScreenGame>();
    else
        _screens.Open<UI::UIScreenLevelMap>();
    // A level won in the last run whose window was never dealt with: it comes back.
    if (!_progress.IsFirstGameLaunch() && _claims.Pending()) {
        // Its bullets fly to the counter as they do over the game screen.
        Services::ResourceEffectTemplates::RegisterAll();
        // The win belongs to an earlier run, so there is no tasks controller to hand over. The
        // cast gives the null its pointer type, which a bare nullptr would not carry through the
        // template.
        _windows.OpenInCurrentLayer<UI::WindowOrdersCompleted>(static_cast<Core::TasksController*>(nullptr));
    }
}

// Throws before Enter has built the composers. Otherwise it may change what the player sees, so
// code that only wants to look should use ShownGameScreen.
const UI::GameScreenComposer::Screen& EnterGameSceneState::GameScreen() {
    if (!_gameScreen) throw std::logic_error("the game scene is not entered yet");
    if (!dynamic_cast<UI::UIScreenGame*>(_screens.CurrentScreen())) _screens.Open<UI::UIScreenGame>();
    // Read after the possible Open above, so the parts belong to the screen just opened and not to
    // an earlier one.
    return _gameScreen->Last();
}

} // namespace Infrastructure
