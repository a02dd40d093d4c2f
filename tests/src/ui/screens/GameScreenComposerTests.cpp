/*
 * Starts a whole game through the BoardSession fixture and checks what the composed game screen
 * holds, where its parts sit and when they go away. The parts come from the enter-game state's
 * GameScreen(), which also opens the game screen again when another one is showing, and they are
 * compared with the screen that the screens service reports. Each test calls Start() first,
 * because both lookups go through the running session.
 */
#include "src/core/board/BoardSession.h"

#include "core/characters/CharactersLevel.h"
#include "core/characters/ZombieSpawner.h"
#include "core/clouds/CloudsController.h"
#include "core/info/InfoPanelController.h"
#include "core/levels/LevelMediator.h"
#include "core/tasks/TasksController.h"
#include "infrastructure/registry/GameContext.h"
#include "ui/hud/EnergyTimer.h"
#include "ui/hud/LevelUpView.h"
#include "ui/screens/GameScreenComposer.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui_management/screens/IScreensService.h"
#include "ui_management/screens/ScreenParts.h"

#include <stdexcept>
#include <typeinfo>

using namespace Tests;

namespace {

class GameScreenComposition : public BoardSession {
protected:
    Infrastructure::EnterGameSceneState& Enter() {
        return *Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
    }
    TovaneUIManagement::IScreensService& Screens() {
        return session->Context().Services().Require<TovaneUIManagement::IScreensService>();
    }
    // AllAlive and NoneAlive read the same nine handles, and they are not opposites: with only
    // some parts gone, both are false. A part added to one check belongs in the other too.
    static bool AllAlive(const UI::GameScreenComposer::Screen& parts) {
        return parts.Board && parts.Energy && parts.Tasks && parts.LevelView && parts.Clouds && parts.Characters &&
               parts.ZombieSpawner && parts.Mediator && parts.Info;
    }
    static bool NoneAlive(const UI::GameScreenComposer::Screen& parts) {
        return !parts.Board && !parts.Energy && !parts.Tasks && !parts.LevelView && !parts.Clouds && !parts.Characters &&
               !parts.ZombieSpawner && !parts.Mediator && !parts.Info;
    }
};

} // namespace

TEST_F(GameScreenComposition, EveryPartStandsInItsBandAndTheBoardIsDrawnOverItsBed) {
    Start();
    const auto& parts = Enter().GameScreen();
    ASSERT_TRUE(AllAlive(parts));
    auto* screen = dynamic_cast<UI::UIScreenGame*>(Screens().CurrentScreen());
    ASSERT_NE(screen, nullptr);

    // The board hangs on a canvas of its own, so its drawing order is compared through that
    // parent.
    Engine::GameObject* boardCanvas = parts.Board->GetGameObject().Parent();
    ASSERT_NE(boardCanvas, nullptr);
    EXPECT_EQ(boardCanvas->Parent(), &screen->GetGameObject()) << "the board goes with the screen";
    // Later siblings are drawn over earlier ones. An index of exactly one more leaves nothing
    // between the bed and the board.
    EXPECT_EQ(boardCanvas->SiblingIndex(), screen->BoardArea().SiblingIndex() + 1) << "just over the board area's bed";
    EXPECT_LT(boardCanvas->SiblingIndex(), screen->InfoPanel().SiblingIndex());
    EXPECT_LT(boardCanvas->SiblingIndex(), screen->HudBar().SiblingIndex());

    // The heads-up bar's own energy counter counts down, as on the level map.
    EXPECT_EQ(&parts.Energy->GetGameObject(), screen->HudBar().Find("EnergyCounter"));
    EXPECT_TRUE(parts.Energy->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(&parts.Tasks->GetGameObject(), &screen->OrdersStrip());
    EXPECT_EQ(&parts.Info->GetGameObject(), &screen->InfoPanel());
    EXPECT_EQ(&parts.Mediator->GetGameObject(), &screen->GetGameObject());
    EXPECT_EQ(parts.Mediator->CurrentGameLevel(), 1);
    EXPECT_EQ(parts.Tasks->StartedLevel(), 1) << "the level flow started the orders of the level";

    // The whole list is compared, so a second registration for this screen fails as well as a
    // wrong name.
    EXPECT_EQ(TovaneUIManagement::ScreenParts::Names(typeid(UI::UIScreenGame)), std::vector<std::string>{"GameScreen"});
}

TEST_F(GameScreenComposition, PartsLetGoWithTheirScreenAndANewScreenIsComposedAfresh) {
    Start();
    // This is a copy, so the first screen's handles can still be asked after the state has moved
    // on to another screen.
    UI::GameScreenComposer::Screen first = Enter().GameScreen();
    ASSERT_TRUE(AllAlive(first));
    Screens().Open<UI::UIScreenLevelMap>();
    // The change of screens gets a frame to finish before the old handles are read.
    session->RunFrames(1);
    EXPECT_TRUE(NoneAlive(first));

    const auto& again = Enter().GameScreen(); // opens the game screen again
    ASSERT_TRUE(AllAlive(again));
    EXPECT_EQ(again.Board->LevelIncludedCells().size(), Level1Cells().size()) << "the new board starts from the save";
}

// The parts belong to the session's run: they end with it, and the next run starts without them.
TEST_F(GameScreenComposition, NothingIsLeftRegisteredOnceTheSessionEnds) {
    Start();
    // From here on the session pointer is null, so Screens() can't be used in the rest of this
    // test.
    session.reset();
    EXPECT_THROW(Infrastructure::GameContext::Current(), std::logic_error) << "no run outlives its session";
    Infrastructure::GameContext next;
    EXPECT_TRUE(TovaneUIManagement::ScreenParts::Names(typeid(UI::UIScreenGame)).empty());
}
