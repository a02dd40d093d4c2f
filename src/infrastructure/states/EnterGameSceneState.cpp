#include "infrastructure/states/EnterGameSceneState.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/IGameStateMachine.h"
#include "services/analytics/IAnalyticsEventsListener.h"
#include "services/audio/IAudioService.h"
#include "services/gametime/IGameTimeService.h"
#include "services/progress/IPendingLevelClaim.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/rewards/ResourceEffectTemplates.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/windows/SaveWarnings.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui_management/EscapeButtonListener.h"
#include "ui_management/IUIRootFactory.h"
#include "ui_management/IWindowsFactory.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"

#include <stdexcept>

namespace Infrastructure {

EnterGameSceneState::~EnterGameSceneState() = default;

void EnterGameSceneState::Enter() {
    auto& services = AllServices::Container();
    services.Single<TovaneUIManagement::IUIRootFactory>()->CreateUIRoot();
    services.Single<TovaneUIManagement::IWindowsFactory>()->CreateWindowsRoot();
    _audio.Initialize();
    _audio.PlayMelody(TovaneSounds::AudioFileName::music);
    _gameTime.Initialize();
    if (auto* analytics = services.Single<Services::IAnalyticsEventsListener>()) analytics->Initialize();
    _firstScreen = _progress.IsFirstGameLaunch() ? "UIScreenGame" : "UIScreenLevelMap";
    Engine::Log::Info("entered the game scene; first screen " + _firstScreen);
    OpenFirstScreen();
    // The back key means nothing before there is a screen to go back from.
    if (auto* bootstrap = _stateMachine.GetState<BootstrapState>())
        if (auto* backKey = bootstrap->BackKeyListener()) backKey->SetListening(true);
    Engine::GameObject::Create(UI::SaveWarnings::ObjectName)
        .AddComponent<UI::SaveWarnings>()
        .Construct(*services.Single<Services::ISavedLoadService>(), *services.Single<TovaneUIManagement::IWindowsService>());
    _enteredGameScene = true;
}

void EnterGameSceneState::OpenFirstScreen() {
    auto& services = AllServices::Container();
    _gameScreen.reset();
    _gameScreen = std::make_unique<UI::GameScreenComposer>(_platform.Clock, _platform.Random, _progress);
    auto& screens = *services.Single<TovaneUIManagement::IScreensService>();
    if (_progress.IsFirstGameLaunch())
        screens.Open<UI::UIScreenGame>();
    else
        screens.Open<UI::UIScreenLevelMap>();
    // A level won in the last run whose window was never dealt with: it comes back.
    auto* claims = services.Single<Services::IPendingLevelClaim>();
    if (claims && !_progress.IsFirstGameLaunch() && claims->Pending()) {
        // Its bullets fly to the counter as they do over the game screen.
        Services::ResourceEffectTemplates::RegisterAll();
        services.Single<TovaneUIManagement::IWindowsService>()->OpenInCurrentLayer<UI::WindowOrdersCompleted>(
            static_cast<Core::TasksController*>(nullptr));
    }
}

const UI::GameScreenComposer::Screen& EnterGameSceneState::GameScreen() {
    if (!_gameScreen) throw std::logic_error("the game scene is not entered yet");
    auto* screens = AllServices::Container().Single<TovaneUIManagement::IScreensService>();
    if (screens && !dynamic_cast<UI::UIScreenGame*>(screens->CurrentScreen())) screens->Open<UI::UIScreenGame>();
    return _gameScreen->Last();
}

} // namespace Infrastructure
