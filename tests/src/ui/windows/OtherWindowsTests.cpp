/*
 * Drives the remaining windows through the controls a player would use: the orders button, a
 * survivor, the back key and the request to close the application. The contents are compared with
 * the live task controller and the static tables rather than with fixed counts, so a change of the
 * data does not break them. The exit tests follow the quit flag of the application, which must
 * stay unset until leaving is confirmed. The last test guards the naming rule on which the tapping
 * by name depends.
 */
#include "core/info/InfoItemsGroup.h"
#include "core/tasks/TasksController.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CharactersDB.h"
#include "tests/src/ui/windows/GameWindowsSession.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/windows/CharacterInfoContainer.h"
#include "ui/windows/WindowCharactersInfo.h"
#include "ui/windows/WindowExit.h"
#include "ui/windows/WindowItemInfo.h"
#include "ui/windows/WindowOrders.h"
#include "ui_management/screens/IScreensService.h"

#include <set>

using WindowsTesting::GameWindowsSession;

namespace {

class GameWindows : public GameWindowsSession {};

} // namespace

TEST_F(GameWindows, TheOrdersButtonListsTheLevelsOrdersNotYetClaimedAndItsReward) {
    Start();
    Tap("orders");
    auto* window = Topmost<UI::WindowOrders>();
    ASSERT_NE(window, nullptr);
    // The window shows the game's own task controller, so the expected number of rows is taken
    // from it and not written down here.
    Core::TasksController* tasks = window->Controller();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(window->GetParts().LevelNumber->String(), "Level 1 orders");
    auto views = window->GetParts().OrdersParent->GetComponentsInChildren<Core::TaskViewContainer>();
    EXPECT_EQ(views.size(), tasks->AllNotClaimedTaskProgresses().size());
    // Without this the count above would also hold for a window that lists nothing, as long as the
    // controller had nothing left either.
    EXPECT_FALSE(views.empty());
    EXPECT_GT(window->GetParts().RewardItemsGroup->GetGameObject().ChildCount(), 0u);
    Tap("window-close");
    EXPECT_EQ(Windows().TopmostWindow(), nullptr);
}

TEST_F(GameWindows, ASurvivorOpensEverySurvivorOfTheTableWithWhatTheyEarn) {
    Start();
    Tap("survivor-1");
    auto* window = Topmost<UI::WindowCharactersInfo>();
    ASSERT_NE(window, nullptr);
    auto& staticData = *Infrastructure::GameContext::Current().Services().Single<Services::IStaticDataProvider>();
    const auto& configs = staticData.CharactersDB().CharacterConfigs();
    // The containers are searched below the object that holds the list, one for each row of the
    // table. The first is then compared with the table's front, so the order matters too.
    auto entries = window->Parent()->GetComponentsInChildren<UI::CharacterInfoContainer>();
    ASSERT_EQ(entries.size(), configs.size());
    // Billy: 2 bullets every 30 s.
    Engine::GameObject& first = entries[0]->GetGameObject();
    // The text gives the rate for a minute, worked out by the table: 2 bullets every 30 s make 4 a
    // minute.
    EXPECT_EQ(first.Find("Earn/Text")->GetComponent<Engine::Text>()->String(),
              "Earns " + std::to_string(configs.front().EarnPerMinute()) + " bullets a minute");
    EXPECT_EQ(first.Find("Description")->GetComponent<Engine::Text>()->String(),
              "Billy, the sharpshooter. His shotgun keeps the yard clear.");
    Tap("window-close");
    EXPECT_EQ(Windows().TopmostWindow(), nullptr);
}

TEST_F(GameWindows, TheBackKeyOnTheMapAsksToLeaveAndItsButtonEndsTheApplication) {
    Start();
    // Leaves the game scene for the map with the on-screen button. Only on the map does the back
    // key open the exit window, so the screen is checked before the key is sent.
    Tap("back", 2);
    auto& screens = *Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IScreensService>();
    ASSERT_NE(dynamic_cast<UI::UIScreenLevelMap*>(screens.CurrentScreen()), nullptr);
    BackKey();
    ASSERT_NE(Topmost<UI::WindowExit>(), nullptr);
    // Its close button keeps playing.
    Tap("window-close");
    EXPECT_EQ(Windows().TopmostWindow(), nullptr);
    EXPECT_FALSE(session->App().QuitRequested());
    // The exit window was closed without quitting, so the key has to open it a second time.
    BackKey();
    ASSERT_NE(Topmost<UI::WindowExit>(), nullptr);
    // No settling time: the quit request must already be there after the two frames of the tap.
    Tap("exit-confirm", 0);
    EXPECT_TRUE(session->App().QuitRequested());
}

TEST_F(GameWindows, TheBackKeyOnTheGameScreenNeverAsksToLeave) {
    Start();
    BackKey(2);
    EXPECT_EQ(Topmost<UI::WindowExit>(), nullptr);
    EXPECT_FALSE(session->App().QuitRequested());
}

TEST_F(GameWindows, TheWindowsCloseButtonAsksFirstAndClosesWhenAskedAgain) {
    Start();
    // The first request opens the exit window instead of quitting. The second arrives while that
    // window is open and counts as the confirmation, with one frame enough to see it.
    backend->Inject({Engine::InputEvent::Type::CloseRequested, {}});
    Run(1);
    ASSERT_NE(Topmost<UI::WindowExit>(), nullptr);
    EXPECT_FALSE(session->App().QuitRequested());
    backend->Inject({Engine::InputEvent::Type::CloseRequested, {}});
    session->RunFrames(1);
    EXPECT_TRUE(session->App().QuitRequested());
}

TEST_F(GameWindows, EveryWindowsControlsHaveNamesOfTheirOwn) {
    Start();
    // insert reports false for a name already in the set, so every repeated name on screen is
    // reported, together with the window that was open. Target takes the first match, so a
    // repeated name would send taps to the wrong control.
    auto unique = [this](const char* window) {
        std::set<std::string> names;
        for (const Engine::ScriptTargetSpot& spot : Engine::ScriptTargets::List(session->App().GetWorld()))
            EXPECT_TRUE(names.insert(spot.name).second) << "two @" << spot.name << " with the " << window << " open";
    };
    // Selecting a cell first puts the info button on the game screen, so its name is part of the
    // comparison as well.
    Play("tap cell 0 1\nwait 0.5\n");
    Windows().OpenInCurrentLayer<UI::WindowItemInfo>(Core::ItemData(1, 1));
    Run(1);
    unique("item window");
    // Each pass closes the window left by the one before, starting with the item window, so one
    // window is open at a time when names are compared.
    for (const char* opener : {"orders", "survivor-1", "settings"}) {
        Tap("window-close");
        Tap(opener);
        ASSERT_NE(Windows().TopmostWindow(), nullptr) << opener;
        unique(opener);
    }
}
