/*
 * Checks the balances of energy, bullets and crystals against real progress and save services over
 * an in-memory store and a clock set by hand. A change goes through AddValue, which updates the
 * progress record, writes it as JSON and raises Changed, so the tests compare the value, the saved
 * text and the number of announcements. The starting record holds 100 energy, 50 bullets and 10
 * crystals.
 */
#include "data/progress/ProgressResources.h"
#include "engine/device/SystemClock.h"
#include "engine/json/Json.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/ResourcesStorageService.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The order of the members matters: they are built from top to bottom, and the later services take
// references to the earlier ones. The connection comes last, so it is destroyed before the service
// it listens to.
class Balances : public ::testing::Test {
protected:
    Tests::FakeStaticDataProvider staticData;
    Engine::MemoryKeyValueStore store;
    // The fraction shows that the saved time is cut to whole seconds: 1800000123.75 is written as
    // 1800000123.
    Engine::ManualClock clock{1'800'000'123.75};
    Services::PersistantProgressService progress{staticData};
    Services::SaveLoadService saveLoad{progress, store};
    Services::ResourcesStorageService resources{progress, saveLoad, clock};
    int changed = 0;
    Engine::Connection connection;

    void SetUp() override {
        // The balances are loaded before the listener is added, so the counter starts with the
        // test's own changes.
        resources.InitOnProgressLoaded();
        connection = resources.Changed.Subscribe([this] { ++changed; });
    }
    std::string Saved() { return store.GetString("ProgressResources"); }
};

} // namespace

TEST_F(Balances, SpendingEverythingLeavesZeroAndOneMoreIsRefused) {
    resources.AddValue<Services::BulletsProgress>(-50);
    EXPECT_EQ(resources.Value<Services::BulletsProgress>(), 0);
    EXPECT_EQ(Saved(), R"({"Energy":100,"Bullets":0,"Crystals":10,"LastTimeEnergyOut":0})");
    // Each of the three refused amounts is one more than the balance holds: 1 of 0, 11 of 10 and
    // 101 of 100.
    EXPECT_THROW(resources.AddValue<Services::BulletsProgress>(-1), std::range_error);
    EXPECT_THROW(resources.AddValue<Services::CrystalsProgress>(-11), std::range_error);
    EXPECT_THROW(resources.AddValue<Services::EnergyProgress>(-101), std::range_error);
    EXPECT_EQ(Saved(), R"({"Energy":100,"Bullets":0,"Crystals":10,"LastTimeEnergyOut":0})") << "a refused change writes nothing";
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(resources.Value<Services::EnergyProgress>(), 100);
}

TEST_F(Balances, SpendingEnergyRestartsItsTimerAndGainingDoesNot) {
    resources.AddValue<Services::EnergyProgress>(-3);
    EXPECT_EQ(Saved(), R"({"Energy":97,"Bullets":50,"Crystals":10,"LastTimeEnergyOut":1800000123})");
    // Had the gain restarted the timer, the saved time would be 1800000623. The energy goes from
    // 97 to 107, above its starting 100.
    clock.Advance(500);
    resources.AddValue<Services::EnergyProgress>(10);
    EXPECT_EQ(Saved(), R"({"Energy":107,"Bullets":50,"Crystals":10,"LastTimeEnergyOut":1800000123})") << "no ceiling for rewards";
    resources.AddValue<Services::CrystalsProgress>(0);
    EXPECT_EQ(changed, 3) << "a change by 0 is still written and announced";
    EXPECT_EQ(Saved(), Engine::ToJson(progress.GetProgress<Data::ProgressResources>()));
}

TEST_F(Balances, ANegativeSavedBalanceIsReadAsZero) {
    // The record is edited in place through the reference, and the service takes the new numbers
    // over when it is initialised again.
    auto& record = progress.GetProgress<Data::ProgressResources>();
    record.Energy = -4;
    record.Crystals = -1;
    resources.InitOnProgressLoaded();
    EXPECT_EQ(resources.Value<Services::EnergyProgress>(), 0);
    EXPECT_EQ(resources.Value<Services::CrystalsProgress>(), 0);
    EXPECT_EQ(resources.Value<Services::BulletsProgress>(), 50);
}

// A balance at the top stays there: the next collect neither wraps nor ends the game.
TEST_F(Balances, ABalanceAtTheTopStopsThere) {
    constexpr int most = std::numeric_limits<int>::max();
    auto& record = progress.GetProgress<Data::ProgressResources>();
    record.Energy = most;
    record.Bullets = most - 1;
    resources.InitOnProgressLoaded();
    resources.AddValue<Services::EnergyProgress>(5);
    // A plain int sum would overflow here: most - 1 plus most is far beyond the range. Crystals
    // reach the top from 10 with the first gain and stay there with the second.
    resources.AddValue<Services::BulletsProgress>(most);
    resources.AddValue<Services::CrystalsProgress>(most);
    resources.AddValue<Services::CrystalsProgress>(most);
    EXPECT_EQ(resources.Value<Services::EnergyProgress>(), most);
    EXPECT_EQ(resources.Value<Services::BulletsProgress>(), most);
    EXPECT_EQ(resources.Value<Services::CrystalsProgress>(), most);
    EXPECT_EQ(Saved(), R"({"Energy":2147483647,"Bullets":2147483647,"Crystals":2147483647,"LastTimeEnergyOut":0})");
    resources.AddValue<Services::BulletsProgress>(-most);
    EXPECT_EQ(resources.Value<Services::BulletsProgress>(), 0) << "spending still counts from the top";
}
