/*
 * Tests the play time service by stepping engine time by hand and reading what lands in an
 * in-memory store. Time moves in sixtieth-second frames through the world, and saves are expected
 * when the whole minutes grow, on lost focus and on quitting.
 */
#include "data/progress/GameStateProgress.h"
#include "engine/app/EngineContext.h"
#include "engine/json/Json.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/time/Time.h"
#include "services/gametime/GameTimeService.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include <gtest/gtest.h>

using namespace Services;

namespace {

struct GameTimeFixture : ::testing::Test {
    Engine::MemoryKeyValueStore store;
    Engine::EngineContext context;
    Engine::World world;
    std::unique_ptr<PersistantProgressService> progress;
    std::unique_ptr<SaveLoadService> saveLoad;
    std::unique_ptr<GameTimeService> service;

    // The saved seconds must be in the progress before Initialize(), which takes them as the
    // starting point.
    void Start(int savedSeconds) {
        progress = std::make_unique<PersistantProgressService>(StaticDataStub());
        progress->GetProgress<Data::GameStateProgress>().SecondsInGame = savedSeconds;
        saveLoad = std::make_unique<SaveLoadService>(*progress, store);
        service = std::make_unique<GameTimeService>(*progress, *saveLoad);
        service->Initialize();
    }

    void Play(double seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.6 seconds gives 36
        // frames even if the product falls just below 36.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Engine::Time::Advance(1.0 / 60.0, Engine::Time::RealtimeSinceStartup() + 1.0 / 60.0);
            world.Step();
        }
    }

    // Gives -1 while nothing has been saved, which no real play time can equal.
    int StoredSeconds() {
        std::string text = store.GetString("GameStateProgress");
        return text.empty() ? -1 : Engine::Json::parse(text)["SecondsInGame"].get<int>();
    }

    // Static, so it outlives the services that refer to it.
    static const IStaticDataProvider& StaticDataStub() {
        static Tests::FakeStaticDataProvider staticData;
        return staticData;
    }
};

} // namespace

TEST_F(GameTimeFixture, ReadingBeforeInitialisationFails) {
    PersistantProgressService progressOnly(StaticDataStub());
    SaveLoadService saveOnly(progressOnly, store);
    GameTimeService fresh(progressOnly, saveOnly);
    try {
        fresh.SecondsPassedInGame();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "GameTimeService needs initialization");
    }
}

// Starting at 119, half a second leaves one whole minute. After 1.1 seconds in all the total is
// about 120.1, the whole minutes go from 1 to 2, and 120 is saved with the fraction cut off.
TEST_F(GameTimeFixture, SavesWhenTheWholeMinutesGrow) {
    Start(119);
    Play(0.5);
    EXPECT_EQ(StoredSeconds(), -1) << "still in the second minute";
    Play(0.6);
    EXPECT_EQ(StoredSeconds(), 120);
    EXPECT_EQ(service->SecondsPassedInGame(), 120);
}

TEST_F(GameTimeFixture, LosingFocusSavesMidMinute) {
    Start(10);
    Play(5);
    world.BroadcastFocus(false);
    EXPECT_EQ(StoredSeconds(), 15);
}

TEST_F(GameTimeFixture, QuittingSavesMidMinute) {
    Start(10);
    Play(7);
    world.BroadcastQuit();
    EXPECT_EQ(StoredSeconds(), 17);
}
