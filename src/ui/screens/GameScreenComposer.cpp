#include "ui/screens/GameScreenComposer.h"

#include "core/backpack/BackpackView.h"
#include "core/board/Board.h"
#include "core/characters/CharactersLevel.h"
#include "core/characters/ZombieSpawner.h"
#include "core/clouds/CloudsController.h"
#include "core/info/InfoPanelController.h"
#include "core/levels/LevelMediator.h"
#include "core/tasks/TasksController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/hud/BottomPanelBuilder.h"
#include "ui/hud/BottomPanelController.h"
#include "ui/hud/EnergyTimer.h"
#include "ui/hud/GiftButton.h"
#include "ui/hud/InfoPanelBuilder.h"
#include "ui/hud/LevelUpView.h"
#include "ui/screens/GameScreenBuilder.h"
#include "ui/screens/GameScreenLevel.h"
#include "ui/screens/GameScreenOrders.h"
#include "ui/screens/GameScreenTutorial.h"
#include "ui/screens/HudBar.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/SoftTutorial.h"
#include "ui_management/screens/ScreenParts.h"

namespace UI {

namespace {

// The one part the screens framework runs on each new game screen.
constexpr const char* PartName = "GameScreen";

// The board's builder makes a canvas of its own; it is kept inside the game screen so it
// goes with it, drawn just above the board area's bed.
void PlaceBoard(UIScreenGame& screen, const GameScreenBuilder::Screen& built) {
    Engine::GameObject& board = built.Canvas->GetGameObject();
    board.SetParent(&screen.GetGameObject());
    board.SetSiblingIndex(screen.BoardArea().SiblingIndex() + 1);
    if (auto* background = board.GetComponent<Engine::Image>()) background->SetEnabled(false);
}

} // namespace

GameScreenComposer::GameScreenComposer(const Engine::IClock& clock, Engine::IRandom& random,
                                       Services::IPersistantProgressService& progress)
    : _clock(clock), _random(random), _progress(progress) {
    TovaneUIManagement::ScreenParts::Register<UIScreenGame>(PartName, [this](UIScreenGame& screen) { Compose(screen); });
}

GameScreenComposer::~GameScreenComposer() { TovaneUIManagement::ScreenParts::Unregister<UIScreenGame>(PartName); }

const GameScreenComposer::Screen& GameScreenComposer::Compose(UIScreenGame& screen) {
    _screen = Screen();
    GameScreenBuilder::Screen board = GameScreenBuilder::Build(_clock, _random, _progress);
    PlaceBoard(screen, board);
    _screen.Board = board.Board;
    // The heads-up bar's energy counter refills and counts down, as on the level map.
    _screen.Energy = HudBar::AttachEnergyTimer(
        screen.HudBar(), Infrastructure::GameContext::Current().Services().Require<Services::IResourcesStorageService>(), _clock);

    // Stored items come back right after the board, before anything counts the board.
    BottomPanelBuilder::Parts bottom = BottomPanelBuilder::Build(screen, *board.Board);
    _screen.Backpack = bottom.Backpack;
    _screen.BottomPanel = bottom.Controller;
    _screen.Gift = bottom.Gift;

    GameScreenOrders::Parts orders = GameScreenOrders::Build(screen, *board.Board);
    _screen.Tasks = orders.Tasks;
    _screen.LevelView = orders.Level;
    _screen.Clouds = orders.Clouds;

    GameScreenLevel::Parts level = GameScreenLevel::Build(screen, *board.Board, orders, _random);
    _screen.Characters = level.Characters;
    _screen.ZombieSpawner = level.ZombieSpawner;
    _screen.Mediator = level.Mediator;

    _screen.Info = &InfoPanelBuilder::Build(screen, *board.Board);

    GameScreenTutorial::Parts tutorial =
        GameScreenTutorial::Build(screen, *board.Board, *orders.Tasks, _screen.Info.Get(), _screen.Gift.Get());
    _screen.Tutorial = tutorial.Hard;
    _screen.Hints = tutorial.Soft;
    return _screen;
}

} // namespace UI
