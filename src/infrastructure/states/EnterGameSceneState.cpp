#include "infrastructure/states/EnterGameSceneState.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/AllServices.h"
#include "services/audio/IAudioService.h"
#include "services/gametime/IGameTimeService.h"
#include "services/progress/IPendingLevelClaim.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/rewards/ResourceEffectTemplates.h"
#include "ui/hud/InfoPanelBuilder.h"
#include "ui/screens/GameScreenLevel.h"
#include "ui/screens/GameScreenOrders.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/windows/SaveWarnings.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui_management/IUIRootFactory.h"
#include "ui_management/IWindowsFactory.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"
#include "ui_management/screens/ScreenParts.h"

namespace Infrastructure {

EnterGameSceneState::~EnterGameSceneState() {
    TovaneUIManagement::ScreenParts::Unregister<UI::UIScreenGame>("Board");
    TovaneUIManagement::ScreenParts::Unregister<UI::UIScreenGame>(UI::GameScreenOrders::PartName);
    TovaneUIManagement::ScreenParts::Unregister<UI::UIScreenGame>(UI::GameScreenLevel::PartName);
    TovaneUIManagement::ScreenParts::Unregister<UI::UIScreenGame>(UI::InfoPanelBuilder::PartName);
}

void EnterGameSceneState::Enter() {
    auto& services = AllServices::Container();
    services.Single<TovaneUIManagement::IUIRootFactory>()->CreateUIRoot();
    services.Single<TovaneUIManagement::IWindowsFactory>()->CreateWindowsRoot();
    _audio.Initialize();
    _audio.PlayMelody(TovaneSounds::AudioFileName::music);
    _gameTime.Initialize();
    _firstScreen = _progress.IsFirstGameLaunch() ? "UIScreenGame" : "UIScreenLevelMap";
    Engine::Log::Info("entered the game scene; first screen " + _firstScreen);
    OpenFirstScreen();
    Engine::GameObject::Create(UI::SaveWarnings::ObjectName)
        .AddComponent<UI::SaveWarnings>()
        .Construct(*services.Single<Services::ISavedLoadService>(), *services.Single<TovaneUIManagement::IWindowsService>());
    _enteredGameScene = true;
}

void EnterGameSceneState::OpenFirstScreen() {
    auto& services = AllServices::Container();
    // The board fills the board area each time the game screen is created.
    TovaneUIManagement::ScreenParts::Register<UI::UIScreenGame>("Board",
                                                                [this](UI::UIScreenGame& screen) { BuildBoard(screen); });
    // The orders, the player level and the clouds need the board standing.
    TovaneUIManagement::ScreenParts::Register<UI::UIScreenGame>(UI::GameScreenOrders::PartName, [this](UI::UIScreenGame& screen) {
        if (_gameScreen.Board) _orders = UI::GameScreenOrders::Build(screen, *_gameScreen.Board);
    });
    // The battle scene and the level flow, which starts the level.
    TovaneUIManagement::ScreenParts::Register<UI::UIScreenGame>(UI::GameScreenLevel::PartName, [this](UI::UIScreenGame& screen) {
        if (_gameScreen.Board && _orders.Tasks)
            _level = UI::GameScreenLevel::Build(screen, *_gameScreen.Board, _orders, _platform.Random);
    });
    // The item info panel under the board follows the board's selection.
    TovaneUIManagement::ScreenParts::Register<UI::UIScreenGame>(UI::InfoPanelBuilder::PartName, [this](UI::UIScreenGame& screen) {
        if (_gameScreen.Board) UI::InfoPanelBuilder::Build(screen, *_gameScreen.Board);
    });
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

// The board's builder makes a canvas of its own; it is kept inside the game screen so it
// goes with it, drawn just above the board area's bed, and its energy bar takes the
// energy counter's place in the heads-up bar.
void EnterGameSceneState::BuildBoard(UI::UIScreenGame& screen) {
    _gameScreen = UI::GameScreenBuilder::Build(_platform.Clock, _platform.Random);
    Engine::GameObject& board = _gameScreen.Canvas->GetGameObject();
    board.SetParent(&screen.GetGameObject());
    board.SetSiblingIndex(screen.BoardArea().SiblingIndex() + 1);
    if (auto* background = board.GetComponent<Engine::Image>()) background->SetEnabled(false);
    // Moved into the heads-up bar itself so the bar's shade does not fall over it.
    if (Engine::GameObject* placeholder = screen.HudBar().Find("EnergyCounter")) {
        if (Engine::GameObject* energy = board.Find("Energy")) {
            energy->SetParent(&screen.HudBar());
            Engine::RectTransform::Of(*energy).SetAnchoredPosition(Engine::RectTransform::Of(*placeholder).AnchoredPosition());
        }
        placeholder->SetActive(false);
    }
}

const UI::GameScreenBuilder::Screen& EnterGameSceneState::GameScreen() {
    auto* screens = AllServices::Container().Single<TovaneUIManagement::IScreensService>();
    if (screens && !dynamic_cast<UI::UIScreenGame*>(screens->CurrentScreen())) screens->Open<UI::UIScreenGame>();
    return _gameScreen;
}

} // namespace Infrastructure
