/*
 * Plays the game's two kinds of level advance from start to finish: completing a game level, which
 * leads through the orders window to the map, and claiming a player level, which opens cells and
 * hands out rewards. Tests trigger an advance through the mediator, the level-up service or a
 * seeded store, run the session for some seconds and then look at the open window, the current
 * screen, the board and the save. Progress is saved before its window or animation has finished,
 * so many checks read the store while a window is still open.
 */
#include "src/core/board/BoardSession.h"

#include "core/levels/LevelMediator.h"
#include "core/tasks/TasksController.h"
#include "data/progress/ProgressLevelUp.h"
#include "engine/script/ScriptTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/levelup/ILevelUpService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/levelmap/LevelButton.h"
#include "ui/levelmap/LevelButtonAnimator.h"
#include "ui/levelmap/LevelMapLevelButtons.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/windows/WindowLevelUp.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui_management/ITouchLocker.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"

using namespace Tests;

namespace {

// The helpers look up services and screens on each call and keep no pointers, because one test
// destroys its session and builds a new one.
class LevelFlowSession : public BoardSession {
protected:
    Infrastructure::EnterGameSceneState& Enter() {
        return *Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
    }
    // Works only after the game screen has been built, since the mediator is dereferenced without
    // a check.
    Core::LevelMediator& Mediator() { return *Enter().GameScreen().Mediator; }
    TovaneUIManagement::IWindowsService& Windows() {
        return session->Context().Services().Require<TovaneUIManagement::IWindowsService>();
    }
    // Gives null when the current screen is of another type, so tests use it both to reach a
    // screen and to ask which one is showing.
    template <typename T>
    T* Current() {
        auto* screens = &session->Context().Services().Require<TovaneUIManagement::IScreensService>();
        return dynamic_cast<T*>(screens->CurrentScreen());
    }
    int Bullets() {
        return session->Context().Services().Require<Services::IResourcesStorageService>().Value<Services::BulletsProgress>();
    }
    int GiftCount() { return session->Context().Services().Require<Services::IItemsStorageService>().GiftCount(); }
};

} // namespace

// The level completes once, however often it is asked: one raise, one reward, then the
// window after 2.5 s, and the map with the next level current.
TEST_F(LevelFlowSession, CompletingALevelRaisesItOncePaysOnceAndLeadsToTheMap) {
    Start();
    ASSERT_EQ(Mediator().CurrentGameLevel(), 1);
    std::size_t savedCells = SavedGameStateRecord().BoardState.CellsData().size();
    // Counts an item in the saved board and in the saved gift together, because a reward may end
    // up in either place.
    auto countOf = [this](const std::string& id) {
        Data::GameStateProgress saved = SavedGameStateRecord();
        int count = 0;
        for (const auto& cell : saved.BoardState.CellsData())
            if (Core::ItemDataExtension::ID(cell.ItemData()) == id) ++count;
        const auto& gift = saved.Gift.Items();
        return count + static_cast<int>(std::count_if(gift.begin(), gift.end(), [&id](const Core::ItemData& item) {
                   return Core::ItemDataExtension::ID(item) == id;
               }));
    };
    int rewardsBefore = countOf("food_g_1");

    Mediator().OnAllTasksCompleted();
    Mediator().OnAllTasksCompleted();
    // Where the developer key is enabled it is a third way to complete the level, and it must not
    // raise or pay again either.
    if (Core::LevelMediator::DevKeyEnabled()) {
        session->App().Backend().Inject({Engine::InputEvent::Type::Letter, {}, 'a'});
        session->RunFrames(1);
    }
    EXPECT_EQ(SavedGameStateRecord().Level, 2) << "saved before the window opens";
    EXPECT_EQ(countOf("food_g_1"), rewardsBefore + 1) << "the level reward is paid once";
    // The reward may fill a cell but must not add one to the save.
    EXPECT_EQ(SavedGameStateRecord().BoardState.CellsData().size(), savedCells);
    EXPECT_TRUE(GetBoard().LevelCompleted());

    auto& touchLocker = session->Context().Services().Require<TovaneUIManagement::ITouchLocker>();
    // At 2 seconds the window must still be missing; at 3.5 seconds in all, past the 2.5 second
    // delay, it must be open.
    RunSeconds(2);
    EXPECT_EQ(Windows().TopmostWindow(), nullptr);
    EXPECT_TRUE(touchLocker.IsLocked()) << "touches wait while the completed level shows";
    RunSeconds(1.5);
    auto* window = dynamic_cast<UI::WindowOrdersCompleted*>(Windows().TopmostWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->StartedLevel(), 1);
    EXPECT_TRUE(window->IsTutorial());
    EXPECT_FALSE(window->GetParts().CompleteLowerButton->GetGameObject().ActiveSelf()) << "the first level has one way on";

    int bullets = Bullets();
    bool closedRaised = false;
    // Subscribed before the press, so the closing signal cannot be missed.
    auto closed = UI::WindowOrdersCompleted::Closed().Subscribe([&closedRaised] { closedRaised = true; });
    window->GetParts().CompleteRewardedButton->Press();
    RunSeconds(1);
    EXPECT_EQ(Bullets(), bullets + UI::WindowOrdersCompleted::RewardBulletsForAd);
    EXPECT_TRUE(closedRaised);
    EXPECT_FALSE(touchLocker.IsLocked());
    auto* map = Current<UI::UIScreenLevelMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->LevelJustCompleted());
    // Lets the buttons' animations on the map settle, because the states checked next are the
    // resting ones.
    RunSeconds(1.5);
    UI::LevelMapLevelButtons& buttons = *map->LevelButtons();
    // Button indices start at 0: index 0 is the level just passed, index 1 is level 2, now
    // current, and index 2 is still locked. A negative index throws.
    EXPECT_EQ(buttons.LevelButtonFor(0).Animator().State(), UI::LevelButtonAnimator::PassedStaticTrigger);
    EXPECT_EQ(buttons.LevelButtonFor(1).Animator().State(), UI::LevelButtonAnimator::CurrentStaticTrigger);
    EXPECT_EQ(buttons.LevelButtonFor(1).TasksProgressText().String(), "0/4");
    EXPECT_EQ(buttons.LevelButtonFor(2).Animator().State(), UI::LevelButtonAnimator::LockedState);
    EXPECT_THROW(buttons.LevelButtonFor(-1), std::out_of_range);

    // Only the current level opens the game screen.
    buttons.LevelButtonFor(2).Execute();
    // Pressing the locked button leaves the map in place.
    EXPECT_NE(Current<UI::UIScreenLevelMap>(), nullptr);
    buttons.LevelButtonFor(1).Execute();
    session->RunFrames(1);
    ASSERT_NE(Current<UI::UIScreenGame>(), nullptr);
    EXPECT_EQ(Mediator().CurrentGameLevel(), 2);
    EXPECT_EQ(Enter().GameScreen().Tasks->StartedLevel(), 2);
    // The completed flag must be cleared for the new level, or the board would still count as
    // finished.
    EXPECT_FALSE(GetBoard().LevelCompleted());
}

// A claimable player level: the heads-up star alerts on the level map and on the game
// screen, and a tap on it opens the level-up window, which claims one level.
TEST_F(LevelFlowSession, TheStarAlertsOnBothScreensAndATapOpensTheLevelUpWindow) {
    // 30 experience is enough for two claims: the first window saves level 2, the second saves
    // level 3, and then the star goes quiet.
    store.SetString("ProgressLevelUp", R"({"Level":1,"Exp":30})");
    StartOnMap();
    ASSERT_NE(Current<UI::UIScreenLevelMap>(), nullptr);
    auto& levelUp = session->Context().Services().Require<Services::ILevelUpService>();
    // Tells whether a visible star carries a visible alert. It returns false at once if no "star"
    // target can be found.
    auto alertShown = [this] {
        auto star = Engine::ScriptTargets::Find(session->App().GetWorld(), "star");
        if (!star) return false;
        bool shown = false;
        // Walks through all objects because more than one screen can hold a star. Inactive ones
        // are skipped, so the star of a hidden screen does not affect the answer.
        session->App().GetWorld().ForEachObject([&](Engine::GameObject& object) {
            if (object.Name() == "star" && object.ActiveInHierarchy())
                if (auto* alert = object.Find("Alert")) shown = alert->ActiveInHierarchy();
        });
        return shown;
    };
    EXPECT_TRUE(alertShown()) << "the map's star alerts";

    TapTarget("star");
    RunSeconds(1);
    auto* window = dynamic_cast<UI::WindowLevelUp*>(Windows().TopmostWindow());
    ASSERT_NE(window, nullptr) << "the tap opens the level-up window";
    EXPECT_TRUE(window->CanClaim());
    // The level is already saved while the window is open; closing it is not what claims.
    EXPECT_EQ(levelUp.CurrentSavedLevel(), 2);
    Windows().CloseTopmostWindow(nullptr);
    RunSeconds(1);
    EXPECT_TRUE(alertShown()) << "level 3 is claimable too";

    TapTarget("level-map-start");
    RunSeconds(3);
    ASSERT_NE(Current<UI::UIScreenGame>(), nullptr);
    EXPECT_EQ(GetBoard().LevelIncludedCells().size(), SavedGameStateRecord().BoardState.CellsData().size());
    EXPECT_TRUE(alertShown()) << "the game screen's star alerts";
    TapTarget("star");
    RunSeconds(1);
    window = dynamic_cast<UI::WindowLevelUp*>(Windows().TopmostWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(levelUp.CurrentSavedLevel(), 3);
    Windows().CloseTopmostWindow(nullptr);
    RunSeconds(2);
    EXPECT_FALSE(alertShown()) << "nothing left to claim";
}

// The first level's extra bullets are a claim saved with the level advance: a game that
// stops before the tap shows the window again at the next start, and only the tap
// clears it, in the same commit as the bullets.
TEST_F(LevelFlowSession, AClaimLeftOpenWhenTheGameStopsComesBackAtTheNextStart) {
    Start();
    Mediator().OnAllTasksCompleted();
    EXPECT_EQ(SavedGameStateRecord().Level, 2);
    EXPECT_EQ(store.GetString("PendingLevelClaim"), R"({"Level":1})") << "saved with the level advance";
    int bullets = Bullets();

    // Restarting twice shows that displaying the window neither uses up the claim nor pays it: the
    // bullets stay the same each time.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        // The old session must be gone before the next one is built. Assigning alone would
        // construct the new session first, with both alive for a moment around the shared
        // GameBootstrapper instance. The store and the clock belong to the fixture and outlive the
        // session, so the save carries over.
        session.reset(); // quit or killed before the tap
        session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                Infrastructure::Platform{store, clock, random, device});
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
        RunSeconds(1);
        ASSERT_NE(Current<UI::UIScreenLevelMap>(), nullptr);
        auto* window = dynamic_cast<UI::WindowOrdersCompleted*>(Windows().TopmostWindow());
        ASSERT_NE(window, nullptr) << "the pending claim's window is back";
        EXPECT_EQ(window->StartedLevel(), 1);
        EXPECT_EQ(Bullets(), bullets);
    }
    // Fetched again because the pointer in the loop went out of scope; this window belongs to the
    // last restarted session.
    auto* window = dynamic_cast<UI::WindowOrdersCompleted*>(Windows().TopmostWindow());
    window->GetParts().CompleteRewardedButton->Press();
    // No frame runs between the press and these checks, so the payment and the removal of the
    // claim must both happen within the press itself.
    EXPECT_EQ(Bullets(), bullets + UI::WindowOrdersCompleted::RewardBulletsForAd);
    EXPECT_FALSE(store.HasKey("PendingLevelClaim"));
    RunSeconds(1.5);
    EXPECT_NE(Current<UI::UIScreenLevelMap>(), nullptr);

    // One more restart shows that the cleared claim stays cleared and the bullets are not paid
    // again.
    session.reset();
    session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                            Infrastructure::Platform{store, clock, random, device});
    ASSERT_TRUE(session->RunUntilEnteredGameScene());
    RunSeconds(1);
    EXPECT_EQ(Windows().TopmostWindow(), nullptr) << "claimed once, never again";
    EXPECT_EQ(Bullets(), bullets + UI::WindowOrdersCompleted::RewardBulletsForAd);
}

// A claim whose level advance never reached the store is no claim.
TEST_F(LevelFlowSession, AClaimWithoutItsLevelAdvanceIsIgnored) {
    // The claim names level 1 while the new game is still at level 1. A real claim for level 1
    // goes with a saved level of 2, as in the test above.
    store.SetString("PendingLevelClaim", R"({"Level":1})");
    Start();
    RunSeconds(1);
    EXPECT_EQ(Windows().TopmostWindow(), nullptr);
    EXPECT_EQ(Mediator().CurrentGameLevel(), 1);
}

// Claiming a player level through the window writes its cells and rewards into the save
// and shows them once the window has closed; on a full board the rewards wait in the gift.
TEST_F(LevelFlowSession, ClaimedPlayerLevelOpensItsCellsAndPlacesItsRewards) {
    Start();
    auto& levelUp = session->Context().Services().Require<Services::ILevelUpService>();
    std::size_t includedBefore = GetBoard().LevelIncludedCells().size();
    int giftBefore = GiftCount();
    // Counts items standing on the live board only; the gift box is checked separately.
    auto countOn = [this](const std::string& id) {
        int count = 0;
        for (Core::Item* item : GetBoard().Items())
            if (Core::ItemDataExtension::ID(item->ItemData()) == id) ++count;
        return count;
    };
    int energy2Before = countOn("energy_2");
    // Enough experience for one claim from the starting level.
    levelUp.AddExp(10);
    ASSERT_TRUE(levelUp.CanClaimLevel());

    // Opening the window is what claims: level 2 is in the store below although no button was
    // pressed.
    Windows().OpenInCurrentLayer<UI::WindowLevelUp>();
    RunSeconds(1);
    auto* window = dynamic_cast<UI::WindowLevelUp*>(Windows().TopmostWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->CanClaim());
    EXPECT_EQ(Engine::FromJson<Data::ProgressLevelUp>(store.GetString("ProgressLevelUp")).Level, 2);
    EXPECT_GT(GetBoard().LevelIncludedCells().size(), includedBefore) << "the new area joins the board";
    EXPECT_EQ(SavedGameStateRecord().BoardState.CellsData().size(), GetBoard().LevelIncludedCells().size()) << "and the save";
    EXPECT_EQ(GiftCount(), giftBefore);
    EXPECT_GT(countOn("energy_2"), energy2Before) << "the reward stands on the board";
    // New items are on the board already but scaled to 0. They count as placed and saved while
    // staying invisible until the window closes.
    int hidden = 0;
    for (Core::Item* item : GetBoard().Items())
        if (item->GetTransform().LocalScale().x == 0) ++hidden;
    EXPECT_GT(hidden, 0) << "the new items wait for the window to close";
    Windows().CloseTopmostWindow(nullptr);
    RunSeconds(2);
    for (Core::Item* item : GetBoard().Items()) EXPECT_EQ(item->GetTransform().LocalScale().x, 1) << "shown after the window";
}

// Past the last area a level opens no cells: on a full board its rewards go to the gift box.
TEST_F(LevelFlowSession, ClaimedPlayerLevelOnAFullBoardPutsItsRewardsInTheGift) {
    Data::ProgressLevelUp level;
    // With 280 experience at level 7 exactly one claim is expected, to level 8.
    level.Level = 7;
    level.Exp = 280;
    store.SetString("ProgressLevelUp", Engine::ToJson(level));
    Start();
    // Fills each free cell after the start, so that neither of the two rewards finds room on the
    // board.
    for (Core::Cell* cell : GetBoard().EmptyLevelIncludedCells())
        GetBoard().CreateItemAndSave(*cell, Core::ItemData(1, 1), Core::Board::ItemCreationReason::Default);
    ASSERT_TRUE(GetBoard().EmptyLevelIncludedCells().empty());
    // The whole board state is kept as text, so a change to any saved cell or generator would show
    // in the comparison.
    std::string boardBefore = Engine::ToJson(SavedGameStateRecord().BoardState);
    int giftBefore = GiftCount();

    Windows().OpenInCurrentLayer<UI::WindowLevelUp>();
    RunSeconds(1);
    auto* window = dynamic_cast<UI::WindowLevelUp*>(Windows().TopmostWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->CanClaim());
    EXPECT_EQ(Engine::FromJson<Data::ProgressLevelUp>(store.GetString("ProgressLevelUp")).Level, 8);
    EXPECT_EQ(GiftCount(), giftBefore + 2) << "energy_3 and cloth_gd_1 wait in the gift box";
    EXPECT_EQ(Engine::ToJson(SavedGameStateRecord().BoardState), boardBefore);
    Windows().CloseTopmostWindow(nullptr);
    RunSeconds(2);
    // There is nothing to reveal on the board this time, and touches must still be free again
    // after the window closes.
    EXPECT_FALSE(session->Context().Services().Require<TovaneUIManagement::ITouchLocker>().IsLocked());
}
