/*
 * Runs the whole start-up of the game without a window and checks what a player would meet: the
 * first screen, the default or stored progress, the loading time and the back key. Each test may
 * first put records into the store, then calls Start, then steps frames by hand or runs until the
 * game scene is entered. Results are read through the session's services and through the states of
 * the GameBootstrapper's state machine.
 */
#include "data/progress/GameStateProgress.h"
#include "data/progress/ProgressLevelUp.h"
#include "data/progress/ProgressResources.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/time/Time.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/LoadGameSceneState.h"
#include "services/progress/IPersistantProgressService.h"
#include "ui/screens/LoadingScreen.h"
#include "ui_management/EscapeButtonListener.h"

#include <gtest/gtest.h>

using namespace Infrastructure;

namespace {

// The real start-up over a store in memory and a clock set by hand.
class Startup : public ::testing::Test {
protected:
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock;
    // A fixed seed, so that each run draws the same numbers.
    Engine::StdRandom random{7};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    // Declared last and therefore destroyed first, before the store, clock, random source and
    // device it was started with.
    std::unique_ptr<GameSession> session;

    void SetUp() override { Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR); }

    // Kept apart from SetUp so that a test can fill the store before the start-up reads it.
    void Start() {
        session =
            std::make_unique<GameSession>(std::make_unique<Engine::HeadlessBackend>(), Platform{store, clock, random, device});
    }

    // The first frame only shows the loading screen; the start-up begins on the next.
    void StepToTheSceneLoad() {
        // When the start-up begins on the second frame, the loop steps twice and the Step after it
        // is the third frame, on which the scene load is asked for. The limit of 10 keeps a
        // start-up that never begins from looping forever.
        for (int i = 0; i < 10 && !GameBootstrapper::Instance()->StateMachine(); ++i) session->App().Step();
        session->App().Step();
    }

    // Usable only from the second frame on, when the services have been registered.
    Services::IPersistantProgressService& Progress() {
        return session->Context().Services().Require<Services::IPersistantProgressService>();
    }

    // Dereferences both the machine and the state without a check, so call it only after the
    // start-up has made them.
    const EnterGameSceneState& EnterState() {
        return *GameBootstrapper::Instance()->StateMachine()->GetState<EnterGameSceneState>();
    }
};

} // namespace

TEST_F(Startup, EmptyStoreMeansANewPlayerOnTheGameScreen) {
    Start();
    ASSERT_TRUE(session->RunUntilEnteredGameScene());
    EXPECT_TRUE(Progress().IsFirstGameLaunch());
    EXPECT_EQ(EnterState().FirstScreen(), "UIScreenGame");
    // Compared as text, so the order of the fields and the absence of spaces count as well as the
    // values.
    EXPECT_EQ(Engine::ToJson(Progress().GetProgress<Data::ProgressResources>()),
              R"({"Energy":100,"Bullets":50,"Crystals":10,"LastTimeEnergyOut":0})");
    EXPECT_EQ(Progress().GetProgress<Data::GameStateProgress>().Level, 1);
    EXPECT_EQ(Progress().GetProgress<Data::ProgressLevelUp>().Level, 1);
    EXPECT_EQ(Engine::World::Current().ActiveScene().Name(), "Game");
}

TEST_F(Startup, AStoredGameStateMeansAReturningPlayerOnTheLevelMap) {
    Data::GameStateProgress saved;
    saved.Level = 3;
    // The key is the name of the record's type. This is the only record stored, so it alone makes
    // the player a returning one.
    store.SetString("GameStateProgress", Engine::ToJson(saved));
    Start();
    ASSERT_TRUE(session->RunUntilEnteredGameScene());
    EXPECT_FALSE(Progress().IsFirstGameLaunch());
    EXPECT_EQ(EnterState().FirstScreen(), "UIScreenLevelMap");
    EXPECT_EQ(Progress().GetProgress<Data::GameStateProgress>().Level, 3);
    EXPECT_EQ(Progress().GetProgress<Data::ProgressResources>().Energy, 100) << "the other records get their defaults";
}

// The first frame shows the loading screen and nothing else is done before it: the
// services (tables, outside SDKs) come on the second.
TEST_F(Startup, TheFirstFrameShowsTheLoadingScreenBeforeAnyServiceIsMade) {
    Start();
    session->App().Step();
    EXPECT_NE(session->Context().State<UI::LoadingScreen::Shown>().Screen.Get(), nullptr);
    // Single gives null for a service that is not registered, which lets the test ask about
    // absence. The Progress helper uses Require and is no use for that.
    EXPECT_EQ(session->Context().Services().Single<Services::IPersistantProgressService>(), nullptr);
    EXPECT_EQ(GameBootstrapper::Instance()->StateMachine(), nullptr) << "no start-up state yet";
    session->App().Step();
    EXPECT_NE(session->Context().Services().Single<Services::IPersistantProgressService>(), nullptr);
}

TEST_F(Startup, TheGameSceneLoadsTwoSecondsAfterItWasAskedFor) {
    Start();
    // The analytics check answers at once, so loading the scene is asked for on the frame
    // after the start-up began.
    StepToTheSceneLoad();
    auto* machine = GameBootstrapper::Instance()->StateMachine();
    ASSERT_EQ(machine->CurrentState(), machine->GetState<LoadGameSceneState>());
    double askedAt = Engine::Time::TimeSinceStart();
    ASSERT_TRUE(session->RunUntilEnteredGameScene());
    double waited = Engine::Time::TimeSinceStart() - askedAt;
    // The wait must lie between 2.0 and 2.05 seconds. The tiny tolerance below absorbs rounding in
    // the summed frame times, and the three frames of 1/60 second above allow for the wait ending
    // on a frame boundary.
    EXPECT_GE(waited, 2.0 - 1e-6);
    EXPECT_LT(waited, 2.0 + 3.0 / 60.0);
}

TEST_F(Startup, TheBackKeyListensOnlyOnceTheFirstScreenIsUp) {
    Start();
    StepToTheSceneLoad();
    auto* machine = GameBootstrapper::Instance()->StateMachine();
    ASSERT_EQ(machine->CurrentState(), machine->GetState<LoadGameSceneState>());
    // Held through a Ref and not a plain pointer, so that the check after the scene load can tell
    // whether the listener was destroyed.
    Engine::Ref<TovaneUIManagement::EscapeButtonListener> listener(machine->GetState<BootstrapState>()->BackKeyListener());
    ASSERT_TRUE(listener.Alive());
    EXPECT_FALSE(listener->Listening());
    ASSERT_TRUE(session->RunUntilEnteredGameScene());
    ASSERT_TRUE(listener.Alive()) << "the listener survives the scene load";
    EXPECT_TRUE(listener->Listening());
}

TEST_F(Startup, ASecondEntryObjectDestroysItselfAndRestartsNothing) {
    Start();
    ASSERT_TRUE(session->RunUntilEnteredGameScene());
    GameBootstrapper* first = GameBootstrapper::Instance();
    auto* progress = &Progress();
    Engine::GameObject& duplicate = Engine::GameObject::Create("GameBootstrapper");
    duplicate.AddComponent<GameBootstrapper>(session->GetPlatform());
    Engine::Ref<Engine::GameObject> duplicateRef(&duplicate);
    // The duplicate gets one frame to remove itself before its Ref is checked.
    session->RunFrames(1);
    EXPECT_FALSE(duplicateRef.Alive());
    EXPECT_EQ(GameBootstrapper::Instance(), first);
    // The same address as before means the progress service was not made a second time.
    EXPECT_EQ(&Progress(), progress);
}

TEST_F(Startup, AnUnreadableRecordStartsFromDefaultsAndIsKeptAside) {
    std::vector<std::string> warnings;
    // The sink is global and captures a local vector, so it has to be taken off before this test
    // returns.
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });
    // Cut off after the comma, so it cannot be parsed as JSON.
    store.SetString("ProgressResources", "{\"Energy\":12,");
    Start();
    // The result is kept in a variable because a failing ASSERT returns at once and would leave
    // the sink in place.
    bool entered = session->RunUntilEnteredGameScene();
    Engine::Log::SetSink(nullptr);
    ASSERT_TRUE(entered);
    EXPECT_EQ(Progress().GetProgress<Data::ProgressResources>().Energy, 100);
    std::vector<std::string> aside;
    // Searching backwards from position 0 can match only at the start of the key, so this picks
    // the keys with that prefix, whatever follows it.
    for (const std::string& key : store.Keys())
        if (key.rfind("ProgressResources.corrupt.", 0) == 0) aside.push_back(key);
    ASSERT_EQ(aside.size(), 1u);
    // The copy holds the broken text unchanged, so nothing the player had is lost when the
    // defaults take over.
    EXPECT_EQ(store.GetString(aside[0]), "{\"Energy\":12,");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ProgressResources"), std::string::npos) << warnings[0];
}
