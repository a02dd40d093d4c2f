#include "src/core/board/BoardSession.h"

#include "core/clouds/Cloud.h"
#include "core/clouds/CloudsController.h"
#include "core/items/ItemLocker.h"
#include "core/items/ItemTaskFoundMarker.h"
#include "core/movement/ItemSelection.h"
#include "core/tasks/AllTasksProgressFactory.h"
#include "core/tasks/TasksController.h"
#include "core/tasks/views/MultipleCompletionSimulation.h"
#include "core/tasks/views/SingleTaskView.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "data/progress/ProgressLevelUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/levelup/ILevelUpService.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/staticdata/tables/TaskConfig.h"
#include "ui/hud/LevelUpView.h"
#include "ui/screens/NextCloudMark.h"

#include <algorithm>
#include <limits>

using namespace Tests;

namespace {

class OrdersSession : public BoardSession {
protected:
    const UI::GameScreenComposer::Screen& Orders() {
        auto* state =
            Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
        return state->GameScreen();
    }
    Core::TasksController& Tasks() { return *Orders().Tasks; }

    Core::TaskViewContainer* ViewOf(const std::string& taskId) {
        for (Core::TaskViewContainer* view : Tasks().TaskViews())
            if (view->ItemsTaskProgress()->TaskId() == taskId) return view;
        return nullptr;
    }
    std::vector<std::string> ShownOrder() {
        std::vector<std::pair<int, std::string>> shown;
        for (Core::TaskViewContainer* view : Tasks().TaskViews())
            shown.emplace_back(view->GetGameObject().SiblingIndex(), view->ItemsTaskProgress()->TaskId());
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> ids;
        for (auto& [index, id] : shown) ids.push_back(id);
        return ids;
    }

    // Two weapon_1 from the generator merged into weapon_2 at (2, 1).
    void MakeWeapon2() {
        TapCell(0, 1);
        TapCell(0, 1);
        RunSeconds(1);
        TapCell(0, 1);
        RunSeconds(1);
        DragCell(1, 1, 2, 1);
        ASSERT_EQ(IdAt(2, 1), "weapon_2");
    }

    int Exp() { return Progress().GetProgress<Data::ProgressLevelUp>().Exp; }
};

} // namespace

// A new player's first order, played with pointer input: produce, merge, see the order
// collected, claim it, get paid; a restart resumes with the same order progress.
TEST_F(OrdersSession, Level1FirstOrderIsClaimedAndResumed) {
    Start();
    std::vector<const Services::TaskConfig*> completedEvents;
    auto* events = &session->Context().Services().Require<Services::IGameEventsRaiser>();
    auto listening =
        events->TaskCompleted.Subscribe([&](const Services::TaskConfig* config) { completedEvents.push_back(config); });

    ASSERT_EQ(Tasks().TaskViews().size(), 4u);
    EXPECT_EQ(Tasks().StartedLevel(), 1);
    EXPECT_FALSE(Tasks().Alert()->ActiveSelf());

    MakeWeapon2();
    RunSeconds(1);
    Core::TaskViewContainer* view = ViewOf("task_1_1");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ItemsTaskProgress()->AllCollected());
    EXPECT_EQ(view->SingleViews()[0]->LowerText(), "1/1");
    ASSERT_NE(view->CompleteButton(), nullptr);
    EXPECT_TRUE(view->CompleteButton()->GetGameObject().ActiveInHierarchy()) << "the claim button shows";
    EXPECT_TRUE(Tasks().Alert()->ActiveSelf());
    // Collected first, then the half-full two-weapon order, then by ID.
    EXPECT_EQ(ShownOrder(), (std::vector<std::string>{"task_1_1", "task_1_4", "task_1_2", "task_1_3"}));
    auto* marker = ItemAt(2, 1)->GetGameObject().GetComponent<Core::ItemTaskFoundMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsCollected());

    int freeCellsBefore = static_cast<int>(GetBoard().EmptyLevelIncludedCells().size());
    auto countOnSavedBoard = [&](const std::string& id) {
        Data::GameStateProgress saved = SavedGameStateRecord();
        int count = 0;
        for (const auto& cell : saved.BoardState.CellsData())
            if (Core::ItemDataExtension::ID(cell.ItemData()) == id) ++count;
        return count;
    };
    int rewardsBefore = countOnSavedBoard("experience_1");
    TapButton(*view->CompleteButton());
    // Claimed: the weapon left, experience paid, the reward item stands on a free cell.
    EXPECT_EQ(IdAt(2, 1), "");
    EXPECT_EQ(Exp(), 3);
    EXPECT_EQ(static_cast<int>(GetBoard().EmptyLevelIncludedCells().size()), freeCellsBefore);
    ASSERT_EQ(completedEvents.size(), 1u);
    ASSERT_NE(completedEvents[0], nullptr);
    EXPECT_EQ(completedEvents[0]->ID(), "task_1_1");
    EXPECT_EQ(Tasks().TaskViews().size(), 3u);
    EXPECT_EQ(Tasks().DeletingCount(), 1u);

    // A second press on the leaving view pays nothing more.
    view->CompleteButton()->Press();
    EXPECT_EQ(Exp(), 3);
    EXPECT_EQ(completedEvents.size(), 1u);

    RunSeconds(2);
    EXPECT_EQ(Tasks().DeletingCount(), 0u) << "the claimed view shrank away";

    Data::GameStateProgress saved = SavedGameStateRecord();
    ASSERT_EQ(saved.Tasks.MultipleItemsTaskProgresses().size(), 4u);
    EXPECT_TRUE(saved.Tasks.MultipleItemsTaskProgresses()[0].Completed());
    EXPECT_EQ(saved.Tasks.CompletedCount(), 1);
    EXPECT_EQ(countOnSavedBoard("experience_1"), rewardsBefore + 1) << "the order's reward item is saved on the board";
    EXPECT_EQ(Engine::FromJson<Data::ProgressLevelUp>(store.GetString("ProgressLevelUp")).Exp, 3);

    listening.Disconnect();
    Start();
    ASSERT_EQ(Tasks().TaskViews().size(), 3u) << "the claimed order gets no view after a restart";
    EXPECT_EQ(ViewOf("task_1_1"), nullptr);
    EXPECT_EQ(session->Context().State<Core::AllTasksProgressFactory>().Get().CompletedCount(), 1);
    EXPECT_EQ(Exp(), 3);
}

// The board losing the items between the count and the claim: the order stays open.
TEST_F(OrdersSession, ClaimIsRefusedWhenTheBoardNoLongerHoldsTheItems) {
    Start();
    MakeWeapon2();
    RunSeconds(1);
    Core::TaskViewContainer* view = ViewOf("task_1_1");
    ASSERT_TRUE(view && view->ItemsTaskProgress()->AllCollected());

    // Taken off the board without the change being announced: the counts are now stale.
    Core::Item* weapon = ItemAt(2, 1);
    GetBoard().Delete(*weapon);
    std::string savedBefore = SavedGameState();
    view->CompleteButton()->Press();

    EXPECT_FALSE(view->ItemsTaskProgress()->Completed());
    EXPECT_FALSE(view->ItemsTaskProgress()->AllCollected()) << "the recount shows the order as it is";
    EXPECT_EQ(Exp(), 0);
    EXPECT_EQ(Tasks().TaskViews().size(), 4u);
    EXPECT_EQ(SavedGameStateRecord().Tasks.CompletedCount(), 0);
    EXPECT_TRUE(view->CompleteButton()->Interactable()) << "the control is usable once the order is collected again";
    EXPECT_FALSE(Tasks().Alert()->ActiveSelf());
}

// A new player's board: the areas of player levels 2 and up lie under clouds, and a
// locked item sits under its web.
TEST_F(OrdersSession, CloudsCoverTheClosedAreasAndBlockDrops) {
    Start();
    Core::CloudsController& clouds = *Orders().Clouds;
    ASSERT_FALSE(clouds.Clouds().empty());
    for (Core::Cloud* cloud : clouds.Clouds())
        EXPECT_EQ(cloud->GetGameObject().ActiveSelf(), cloud->LevelToUnlock() > 1) << cloud->LevelToUnlock();

    // Make an item and drop it on a closed cell: it stays where it was.
    TapCell(0, 1);
    TapCell(0, 1);
    RunSeconds(1);
    ASSERT_EQ(IdAt(1, 1), "weapon_1");
    Core::Cell* closed = nullptr;
    for (int y = 0; y < 7 && !closed; ++y)
        for (int x = 0; x < 7 && !closed; ++x)
            if (!GetBoard().CellIsIncludeInLevel(CellAt(x, y))) closed = &CellAt(x, y);
    ASSERT_NE(closed, nullptr);
    DragCell(1, 1, closed->X(), closed->Y());
    EXPECT_EQ(IdAt(1, 1), "weapon_1");
    EXPECT_EQ(IdAt(closed->X(), closed->Y()), "");

    // Reaching player level 3 clears its cloud with the star and keeps the others.
    clouds.SetupOnLevelStart(2);
    clouds.AnimateLevelUpdate(3);
    RunSeconds(4);
    for (Core::Cloud* cloud : clouds.Clouds())
        EXPECT_EQ(cloud->GetGameObject().ActiveSelf(), cloud->LevelToUnlock() > 3) << cloud->LevelToUnlock();
}

// Experience from claiming makes a level claimable: the level view's alert shows, and a
// claim through the service raises the saved level by one.
TEST_F(OrdersSession, LevelViewAlertFollowsTheClaimableLevel) {
    Start();
    UI::LevelUpView& level = *Orders().LevelView;
    EXPECT_FALSE(level.AlertShown());
    auto* levelUp = &session->Context().Services().Require<Services::ILevelUpService>();
    levelUp->AddExp(10);
    EXPECT_TRUE(level.AlertShown());
    levelUp->IncrementSavedLevel();
    levelUp->RaiseCanModifyView();
    EXPECT_FALSE(level.AlertShown());
    EXPECT_EQ(levelUp->CurrentSavedLevel(), 2);
}

// Of the padlocks on the clouds, the one of the area that opens next stands out; claiming
// that level moves the mark on to the next area.
TEST_F(OrdersSession, ThePadlockOfTheNextAreaStandsOut) {
    Start();
    Core::CloudsController& clouds = *Orders().Clouds;
    auto* mark = clouds.GetGameObject().GetComponent<UI::NextCloudMark>();
    ASSERT_NE(mark, nullptr);
    auto scaleOf = [&clouds](int level) {
        for (Core::Cloud* cloud : clouds.Clouds())
            if (cloud->LevelToUnlock() == level) return cloud->GetGameObject().Find("Label")->GetTransform().LocalScale().x;
        return 0.0f;
    };
    EXPECT_EQ(mark->Marked(), 2);
    EXPECT_GT(scaleOf(2), scaleOf(3));
    EXPECT_EQ(scaleOf(3), scaleOf(4));

    auto* levelUp = &session->Context().Services().Require<Services::ILevelUpService>();
    levelUp->AddExp(10);
    levelUp->IncrementSavedLevel();
    levelUp->RaiseCanModifyView();
    RunSeconds(0.1);
    EXPECT_EQ(mark->Marked(), 3);
    EXPECT_GT(scaleOf(3), scaleOf(4));
}

// When a level opens its cells, the clouds still closed are laid again for the new open
// board: where cloud 4 met the closed cloud 2, a puff closed the gap; with level 2 open, that
// corner is open ground and the puff is gone.
TEST_F(OrdersSession, TheCloudsAreLaidAgainWhenALevelOpens) {
    Start();
    Core::CloudsController& clouds = *Orders().Clouds;
    auto puffsOf = [&clouds](int level) -> std::size_t {
        for (Core::Cloud* cloud : clouds.Clouds())
            if (cloud->LevelToUnlock() == level) return cloud->GetGameObject().Find("Puffs")->ChildCount();
        return 0;
    };
    std::size_t before = puffsOf(4);
    ASSERT_GT(before, 0u);
    auto* levelUp = &session->Context().Services().Require<Services::ILevelUpService>();
    levelUp->AddExp(10);
    levelUp->IncrementSavedLevel();
    levelUp->RaiseCanModifyView();
    RunSeconds(0.1);
    EXPECT_LT(puffsOf(4), before);
    EXPECT_GT(puffsOf(4), 0u);
}

namespace {

Data::GameStateProgress NewPlayerRecordWith(Services::IStaticDataProvider& staticData, int level,
                                            std::vector<std::pair<Core::Vector2Int, Core::ItemData>> items) {
    Data::GameStateProgress state = Services::NewPlayerProgressFactory::GameState(staticData);
    state.Level = level;
    // Orders, not the guided first minutes, are under test.
    state.CurrentTutorialIndex = 4;
    std::vector<Core::CellData> cells = staticData.InitialCellsData().GetInitialCellsForLevel(1).UnlockedCellsWithContent();
    for (auto& [coord, item] : items)
        for (auto& cell : cells)
            if (cell.Coord() == coord) cell = Core::CellData(coord, item);
    const std::vector<Core::CellGeneratorData> generators{Core::CellGeneratorData({0, 1}, {})};
    state.BoardState = Data::BoardState({7, 7}, cells, generators);
    return state;
}

// The tables of the session's run, the current one.
Services::IStaticDataProvider& Tables() {
    return Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>();
}

} // namespace

// More than asked on the board: the claim takes exactly the asked amount.
TEST_F(OrdersSession, ClaimTakesExactlyTheAskedAmount) {
    Start();
    const Core::ItemData weapon2(1, 2);
    StartWith(NewPlayerRecordWith(Tables(), 1, {{{1, 1}, weapon2}, {{2, 1}, weapon2}}));
    Core::TaskViewContainer* single = ViewOf("task_1_1");
    Core::TaskViewContainer* pair = ViewOf("task_1_4");
    ASSERT_TRUE(single && pair);
    ASSERT_TRUE(single->ItemsTaskProgress()->AllCollected());
    ASSERT_TRUE(pair->ItemsTaskProgress()->AllCollected()) << "both orders counted against the same two weapons";
    RunSeconds(1);

    TapButton(*single->CompleteButton());
    int weapons = 0;
    for (Core::Item* item : GetBoard().Items())
        if (item->ItemData() == weapon2) ++weapons;
    EXPECT_EQ(weapons, 1);
    EXPECT_FALSE(pair->ItemsTaskProgress()->AllCollected()) << "the other order falls back to 1 of 2";
    EXPECT_EQ(pair->SingleViews()[0]->CurrentTaskValue(), 1);
}

// Experience at the top: the claim pays what it can (experience stops at the largest
// number) and completes the order, its items and its reward item with it, never half.
TEST_F(OrdersSession, AClaimWithExperienceAtTheTopIsPaidWhole) {
    Start();
    const int nearTop = std::numeric_limits<int>::max() - 1;
    store.SetString("ProgressLevelUp", R"({"Level":1,"Exp":)" + std::to_string(nearTop) + "}");
    const Core::ItemData weapon2(1, 2);
    StartWith(NewPlayerRecordWith(Tables(), 1, {{{2, 1}, weapon2}}));
    Core::TaskViewContainer* view = ViewOf("task_1_1");
    ASSERT_TRUE(view && view->ItemsTaskProgress()->AllCollected());
    RunSeconds(1);
    int freeCellsBefore = static_cast<int>(GetBoard().EmptyLevelIncludedCells().size());
    auto savedRewards = [&] {
        int count = 0;
        // The record is kept while its cells are walked.
        const auto saved = SavedGameStateRecord();
        for (const auto& cell : saved.BoardState.CellsData())
            if (!cell.IsEmpty() && Core::ItemDataExtension::ID(cell.ItemData()) == "experience_1") ++count;
        return count;
    };
    int rewardsBefore = savedRewards();

    TapTarget("claim-1");
    EXPECT_EQ(Exp(), std::numeric_limits<int>::max());
    EXPECT_EQ(IdAt(2, 1), "");
    EXPECT_EQ(static_cast<int>(GetBoard().EmptyLevelIncludedCells().size()), freeCellsBefore) << "the reward item took a cell";
    RunSeconds(2);

    EXPECT_EQ(Engine::FromJson<Data::ProgressLevelUp>(store.GetString("ProgressLevelUp")).Exp, std::numeric_limits<int>::max());
    EXPECT_EQ(SavedGameStateRecord().Tasks.CompletedCount(), 1);
    EXPECT_EQ(savedRewards(), rewardsBefore + 1) << "the reward item is saved with the completed order";
}

// A collected resource item: the first tap selects, the second pays its Value and removes
// it. A locked one only ever gets selected.
TEST_F(OrdersSession, ResourceItemIsCollectedBySecondTapUnlessLocked) {
    Start();
    const Core::ItemData exp1(4, 1);
    const Core::ItemData lockedExp1(Core::ItemType::Standard, 4, 1, true);
    StartWith(NewPlayerRecordWith(Tables(), 1, {{{1, 1}, exp1}, {{2, 1}, lockedExp1}}));
    int value = Tables().ItemConfigsDB().GetConfig(exp1).Value();
    ASSERT_GT(value, 0);

    TapCell(1, 1);
    EXPECT_EQ(IdAt(1, 1), "experience_1");
    EXPECT_EQ(Exp(), 0);
    TapCell(1, 1);
    EXPECT_EQ(IdAt(1, 1), "");
    EXPECT_EQ(Exp(), value);
    RunSeconds(1.5);

    TapCell(2, 1);
    TapCell(2, 1);
    TapCell(2, 1);
    ASSERT_NE(ItemAt(2, 1), nullptr);
    EXPECT_TRUE(ItemAt(2, 1)->ItemData().IsLocked());
    EXPECT_TRUE(ItemAt(2, 1)->GetGameObject().GetComponent<Core::ItemSelection>()->IsSelected());
    EXPECT_EQ(Exp(), value);
}

// A two-item order: the combined claim view comes 0.5 s after it is collected, and the
// switch is called off when an item leaves before then.
TEST_F(OrdersSession, TwoItemOrderSwitchesToTheCombinedViewOnlyWhileCollected) {
    Start();
    const Core::ItemData weapon3(1, 3);
    const Core::ItemData food2(2, 2);
    StartWith(NewPlayerRecordWith(Tables(), 2, {{{1, 1}, weapon3}}));
    Core::TaskViewContainer* view = ViewOf("task_2_2");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->SingleViews().size(), 2u);

    Core::Item& food = GetBoard().CreateItemAndSave(CellAt(2, 1), food2, Core::Board::ItemCreationReason::Default);
    EXPECT_TRUE(view->ItemsTaskProgress()->AllCollected());
    EXPECT_TRUE(view->SwitchPending());
    RunSeconds(0.2);
    GetBoard().Destroy(food);
    EXPECT_FALSE(view->SwitchPending()) << "leaving the count calls the switch off";
    RunSeconds(1);
    EXPECT_EQ(view->Simulation(), nullptr);

    GetBoard().CreateItemAndSave(CellAt(2, 1), food2, Core::Board::ItemCreationReason::Default);
    RunSeconds(0.6);
    ASSERT_NE(view->Simulation(), nullptr);
    EXPECT_EQ(view->SingleViews()[0]->GetTransform().LocalScale().x, 0);
    GetBoard().Destroy(*ItemAt(2, 1));
    RunSeconds(0.1);
    EXPECT_EQ(view->Simulation(), nullptr);
    EXPECT_EQ(view->SingleViews()[0]->GetTransform().LocalScale().x, 1);

    // Collected again and claimed through the combined view's button: both items leave.
    GetBoard().CreateItemAndSave(CellAt(2, 1), food2, Core::Board::ItemCreationReason::Default);
    RunSeconds(0.6);
    ASSERT_NE(view->Simulation(), nullptr);
    view->Simulation()->CompleteButton()->Press();
    view->Simulation()->CompleteButton()->Press();
    EXPECT_EQ(IdAt(1, 1), "");
    EXPECT_EQ(IdAt(2, 1), "");
    EXPECT_EQ(Exp(), 5);
    EXPECT_EQ(SavedGameStateRecord().Tasks.CompletedCount(), 1);
}

// A resumed level with a collected two-item order shows the combined view at once.
TEST_F(OrdersSession, ResumedCollectedTwoItemOrderShowsItsClaimViewAtOnce) {
    Start();
    StartWith(NewPlayerRecordWith(Tables(), 2, {{{1, 1}, Core::ItemData(1, 3)}, {{2, 1}, Core::ItemData(2, 2)}}));
    Core::TaskViewContainer* view = ViewOf("task_2_2");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Simulation(), nullptr);
    RunSeconds(0.1);
    EXPECT_TRUE(view->Simulation()->CompleteButton()->GetGameObject().ActiveInHierarchy());
}
