/*
 * Checks which analytics records the running game makes out of its events. A real session is
 * started on a headless backend with a sink that keeps records in memory; the tests raise events
 * through the game's own raiser and compare the names and parameters that arrive. Records carry a
 * source, "analytics" or "game-analytics", and one event may be answered on both. Start has to run
 * before Events, which finds the raiser through the current game context.
 */
#include "core/tasks/AllTasksProgressFactory.h"
#include "data/progress/GameStateProgress.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/GameContext.h"
#include "services/analytics/IAnalyticsSink.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/TasksDB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The analytics service of a test: keeps the records it is given.
class RecordingSink final : public Services::IAnalyticsSink {
public:
    // Owns its texts: Append receives views, which need not stay valid after the call.
    struct Record {
        std::string Source;
        std::string Event;
        Engine::Json Parameters;
    };
    // The time is left out, so these tests say nothing about it.
    void Append(double, std::string_view source, std::string_view eventName, const Engine::Json& parameters) override {
        Records.push_back({std::string(source), std::string(eventName), parameters});
    }
    void Flush() override {}
    std::vector<Record> Records;

    // Copies the records of one source in the order they arrived, which lets a test count one
    // service without being disturbed by the other.
    std::vector<Record> From(const std::string& source) const {
        std::vector<Record> found;
        for (const Record& record : Records)
            if (record.Source == source) found.push_back(record);
        return found;
    }
};

// The real start-up with its analytics recorded in memory; events are raised by hand.
class AnalyticsListener : public ::testing::Test {
protected:
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock{1714557600}; // 2024-05-01 10:00
    Engine::StdRandom random{3};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    RecordingSink sink;
    std::unique_ptr<Infrastructure::GameSession> session;

    // The session is not started here, so that a test can first put a saved game into the store.
    void SetUp() override { Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR); }

    void Start() {
        Infrastructure::Platform platform{store, clock, random, device};
        // The session gets the address of the fixture's sink, which is declared before the session
        // and so outlives it.
        platform.Analytics = &sink;
        session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(), platform);
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
        // Start-up may record events of its own; the tests count from an empty list.
        sink.Records.clear();
    }

    Services::IGameEventsRaiser& Events() {
        return *Infrastructure::GameContext::Current().Services().Single<Services::IGameEventsRaiser>();
    }
};

} // namespace

TEST_F(AnalyticsListener, OrdersAreNumberedOverTheWholeGameForTheGameLevelService) {
    // Game level 3, its first order done: claiming the second one is order 4 + 4 + 2 = 10.
    Services::StaticDataProvider tables = Services::StaticDataProvider::FromResources();
    // Pins the table data the numbers below rest on: levels 1 and 2 hold 8 orders together.
    ASSERT_EQ(tables.TasksDB().TotalTasksCountSinceFirstLevel(2), 8);
    Data::GameStateProgress saved;
    saved.Level = 3;
    saved.Tasks = Services::NewPlayerProgressFactory::LevelTasks(tables.TasksDB().GetLevelTasks(3));
    saved.Tasks.MultipleItemsTaskProgresses()[0].Complete();
    // The saved game must be in the store before Start, as the session reads its progress while
    // starting up.
    store.SetString("GameStateProgress", Engine::ToJson(saved));
    Start();

    auto& orders = session->Context().State<Core::AllTasksProgressFactory>();
    orders.UpdateAndGetNew();
    Events().RaiseLevelStarted(3);
    // Index 1 is the second order of the level; the table row below is taken with the same index,
    // so the progress and the event speak of one order.
    orders.Get().MultipleItemsTaskProgresses()[1].Complete();
    // A copy, because its address goes into the event and its ID is needed again at the end.
    const Services::TaskConfig row = tables.TasksDB().GetLevelTasks(3).TaskConfigsList()[1];
    Events().RaiseTaskCompleted(&row);

    auto game = sink.From("game-analytics");
    ASSERT_EQ(game.size(), 3u);
    EXPECT_EQ(game[0].Event, "DebugEvent");
    EXPECT_EQ(game[0].Parameters.dump(), R"({"name":"GameLevelStarted","data":{"level":3}})");
    EXPECT_EQ(game[1].Event, "LevelStart");
    // The order that starts is the third of level 3, so 8 + 3 = 11. Its record comes before the
    // completion of order 10.
    EXPECT_EQ(game[1].Parameters.dump(), R"({"level":11,"attempt":1,"collection":"task"})");
    EXPECT_EQ(game[2].Event, "LevelComplete");
    EXPECT_EQ(game[2].Parameters.dump(), R"({"level":10,"attempt":1,"collection":"task"})");
    auto sent = sink.From("analytics");
    // The start of the level is recorded for the other source alone; here the completed order is
    // the single record.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Event, "Dustlantern_Task");
    // The player's level is a count apart from the game level: it is still 1 although the saved
    // game stands at level 3. Numbers are sent to this source as text.
    EXPECT_EQ(sent[0].Parameters.dump(),
              R"({"Dustlantern_Task_id":")" + row.ID() + R"(","Dustlantern_PlayerLvl":"1","Dustlantern_TimeInGame":"0"})");
}

TEST_F(AnalyticsListener, EachEventCarriesItsParametersInOrder) {
    Start();
    struct Case {
        // Raises the event under test; the raiser is passed in when the case runs, since the table
        // is built apart from it.
        std::function<void(Services::IGameEventsRaiser&)> Raise;
        const char* Event;
        // Compared as dumped text, so the order of the keys counts as well as their values.
        const char* Parameters;
    };
    // Claim statuses and tutorial steps are sent by name, and the level as "Level_1". Buy appears
    // twice, with different products and statuses, to show that both are taken from the event. The
    // time is "0" because less than a minute has been played.
    const std::vector<Case> cases = {
        {[](auto& e) { e.RaiseTutorialStepCompleted(Services::TutorialStep::Web); }, "Dustlantern_Tutorial",
         R"({"Dustlantern_TutStep":"Web","Dustlantern_TimeInGame":"0"})"},
        {[](auto& e) { e.RaiseBuy("gems_small", Services::ClaimStatus::Normal); }, "Dustlantern_Buy",
         R"({"Dustlantern_Product_id":"gems_small","Dustlantern_Level_id":"Level_1","Dustlantern_PlayerLvl":"1","Dustlantern_TimeInGame":"0","Dustlantern_ClaimStatus":"Normal"})"},
        {[](auto& e) { e.RaiseBuyEnergy(Services::ClaimStatus::Gems); }, "Dustlantern_Energy",
         R"({"Dustlantern_Level_id":"Level_1","Dustlantern_PlayerLvl":"1","Dustlantern_TimeInGame":"0","Dustlantern_ClaimStatus":"Gems"})"},
        {[](auto& e) { e.RaiseRechargeGenerator(Services::ClaimStatus::Reward, "weapon_g_1"); }, "Dustlantern_Refresh",
         R"({"Dustlantern_Level_id":"Level_1","Dustlantern_PlayerLvl":"1","Dustlantern_TimeInGame":"0","Dustlantern_Generator":"weapon_g_1","Dustlantern_ClaimStatus":"Reward"})"},
        {[](auto& e) { e.RaiseLevelComplete(1); }, "Dustlantern_Level",
         R"({"Dustlantern_Level_id":"Level_1","Dustlantern_PlayerLvl":"1","Dustlantern_TimeInGame":"0"})"},
        {[](auto& e) { e.RaiseBuy("offer_3", Services::ClaimStatus::Bullets); }, "Dustlantern_Buy",
         R"({"Dustlantern_Product_id":"offer_3","Dustlantern_Level_id":"Level_1","Dustlantern_PlayerLvl":"1","Dustlantern_TimeInGame":"0","Dustlantern_ClaimStatus":"Bullets"})"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a size of 1 means exactly one record for this event.
        sink.Records.clear();
        c.Raise(Events());
        auto sent = sink.From("analytics");
        ASSERT_EQ(sent.size(), 1u) << c.Event;
        EXPECT_EQ(sent[0].Event, c.Event);
        EXPECT_EQ(sent[0].Parameters.dump(), c.Parameters);
    }
}

// 150 * 60 frames at 60 a second are 150 s, or 2.5 minutes. The half minute is cut off, and the
// value is the text "2", not a number.
TEST_F(AnalyticsListener, PlayTimeIsSentInWholeMinutes) {
    Start();
    // 150 s of play: two whole minutes.
    session->RunFrames(150 * 60);
    Events().RaiseTutorialStepCompleted(Services::TutorialStep::Greetings);
    auto sent = sink.From("analytics");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Parameters["Dustlantern_TimeInGame"], "2");
}

TEST_F(AnalyticsListener, NothingIsHeardAfterDisposal) {
    Start();
    // The raiser can still be fetched and called after this, but the listener must have let go of
    // it: neither source may receive a record. Start left the list empty, so an empty list at the
    // end is proof.
    Infrastructure::GameContext::Current().Services().DisposeAll();
    Events().RaiseLevelComplete(1);
    Events().RaiseLevelStarted(2);
    EXPECT_TRUE(sink.Records.empty());
}
