/*
 * Checks how energy comes back with time: one unit per 120 s up to a ceiling of 100, both for time
 * spent away and while the countdown runs on screen. A test stores an energy value and the moment
 * counting started, starts the game at a known clock, and compares the live record, the saved one
 * and the countdown text. The stored moment moves forward by whole units when energy is credited,
 * so the remainder is kept and nothing is credited twice.
 */
#include "src/core/board/BoardSession.h"

#include "engine/ui/Text.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/hud/EnergyTimer.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui_management/screens/IScreensService.h"

#include <limits>

using namespace Tests;

namespace {

class EnergyTimerTest : public BoardSession {
protected:
    UI::EnergyTimer& Timer() {
        auto* state =
            Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
        return *state->GameScreen().Energy;
    }
    std::string Shown() {
        // Gives an empty string when the text object is missing, so a comparison fails with a
        // readable value instead of a crash.
        Engine::GameObject* text = Timer().GetGameObject().Find("Timer/Text");
        return text ? text->GetComponent<Engine::Text>()->String() : "";
    }
    bool TimerShown() { return Timer().GetGameObject().Find("Timer")->ActiveSelf(); }
    Data::ProgressResources& Record() { return Progress().GetProgress<Data::ProgressResources>(); }

    void StartWithEnergy(int energy, long long lastTimeEnergyOut) {
        Data::ProgressResources saved;
        saved.Energy = energy;
        saved.LastTimeEnergyOut = lastTimeEnergyOut;
        store.SetString("ProgressResources", Engine::ToJson(saved));
        Start();
    }
};

struct CatchUpCase {
    const char* name;
    int energy;
    long long lastOutFromNow; // seconds relative to the clock at start; a large negative number stands for "never"
    int energyAfter;
    long long lastOutAfterFromNow;
    const char* shown; // empty: no countdown
};

} // namespace

// The time away is credited once, whole units only, never more than the clock says and
// never a timer longer than one unit when the clock went back.
TEST_F(EnergyTimerTest, CatchUpAfterTheGameWasClosed) {
    const long long now = static_cast<long long>(StartTime);
    // First case: 250 s hold two units of 120, so 90 becomes 92, the moment moves by 240 to 10 s
    // ago, and 110 s remain, shown as 01:50. Second: 95 needs five units, so 600 of the 700 s are
    // used and the countdown stops at the ceiling. A moment ahead of the clock is reset to now
    // with a full 02:00, and -now gives an absolute moment of 0.
    const CatchUpCase cases[] = {
        {"250 s away", 90, -250, 92, -10, "01:50"},
        {"700 s away, full on the way", 95, -700, 100, -100, ""},
        {"just spent", 90, 0, 90, 0, "02:00"},
        {"clock forward a year, capped at 100", 10, -31'536'000, 100, -31'536'000 + 90 * 120, ""},
        {"clock back a day", 90, 86'400, 90, 0, "02:00"},
        {"clock back 30 s", 90, 30, 90, 0, "02:00"},
        {"never spent", 50, -now, 100, -now + 50 * 120, ""},
        {"above the ceiling", 130, -10'000, 130, -10'000, ""},
    };
    for (const CatchUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without its old records the game starts as it does for a new player, on the game screen
        // where Timer() looks, and no energy carries over from the case before.
        store.DeleteKey("GameStateProgress");
        store.DeleteKey("ProgressResources");
        clock.Set(StartTime);
        StartWithEnergy(c.energy, now + c.lastOutFromNow);
        EXPECT_EQ(Record().Energy, c.energyAfter);
        EXPECT_EQ(Record().LastTimeEnergyOut, now + c.lastOutAfterFromNow);
        EXPECT_EQ(TimerShown(), std::string(c.shown) != "");
        if (TimerShown()) EXPECT_EQ(Shown(), c.shown);
        // An empty save passes, since a case that changes nothing need not write; once there is a
        // record, it must equal the live one.
        EXPECT_EQ(SavedResources().empty() ? Engine::ToJson(Record()) : SavedResources(), Engine::ToJson(Record()));
    }
}

TEST_F(EnergyTimerTest, TheCountdownCreditsOneUnitAndStartsTheNext) {
    const long long now = static_cast<long long>(StartTime);
    StartWithEnergy(90, now - 250);
    ASSERT_EQ(Shown(), "01:50");
    // Clock and frames are moved by the same 100 s, taking the 110 s left down to 10.
    clock.Advance(100);
    RunSeconds(100);
    EXPECT_EQ(Shown(), "00:10");
    EXPECT_EQ(Record().Energy, 92);
    clock.Advance(10);
    // The extra 0.1 s carries the countdown past zero. The new moment is the old one plus one
    // unit: now - 10 + 120 = now + 110.
    RunSeconds(10.1);
    EXPECT_EQ(Record().Energy, 93);
    EXPECT_EQ(Record().LastTimeEnergyOut, now + 110);
    EXPECT_EQ(Shown(), "02:00");

    // A restart at once credits nothing more.
    Start();
    EXPECT_EQ(Record().Energy, 93);
    EXPECT_EQ(Shown(), "02:00");
}

TEST_F(EnergyTimerTest, ReachingTheCeilingByAPurchaseStopsTheCountdown) {
    StartWithEnergy(99, static_cast<long long>(StartTime) - 30);
    ASSERT_TRUE(TimerShown());
    auto* resources = &session->Context().Services().Require<Services::IResourcesStorageService>();
    // 99 + 5 = 104: a purchase may pass the ceiling of 100, and with nothing left to refill the
    // countdown must hide and stop ticking.
    resources->AddValue<Services::EnergyProgress>(5);
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(Timer().IsTicking());
    EXPECT_EQ(Record().Energy, 104);
}

// The level map, where every start after the first opens, catches up and counts down too.
TEST_F(EnergyTimerTest, TheLevelMapCatchesUpAndCountsDown) {
    const long long now = static_cast<long long>(StartTime);
    Data::ProgressResources saved;
    saved.Energy = 90;
    saved.LastTimeEnergyOut = now - 250;
    store.SetString("ProgressResources", Engine::ToJson(saved));
    StartOnMap();
    auto* screens = &session->Context().Services().Require<TovaneUIManagement::IScreensService>();
    auto* map = dynamic_cast<UI::UIScreenLevelMap*>(screens->CurrentScreen());
    ASSERT_NE(map, nullptr);
    UI::EnergyTimer* timer = map->GetGameObject().GetComponentInChildren<UI::EnergyTimer>();
    ASSERT_NE(timer, nullptr) << "the map's energy counter has a timer";
    EXPECT_EQ(Record().Energy, 92);
    Engine::GameObject* countdown = timer->GetGameObject().Find("Timer");
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->ActiveInHierarchy());
    // Kept across the run below, so the same text object has to be updated in place when the unit
    // is credited.
    Engine::Text* shown = countdown->Find("Text")->GetComponent<Engine::Text>();
    EXPECT_EQ(shown->String(), "01:50");
    EXPECT_EQ(timer->GetGameObject().Find("Value")->GetComponent<Engine::Text>()->String(), "92");

    clock.Advance(110);
    RunSeconds(110.1);
    EXPECT_EQ(Record().Energy, 93);
    EXPECT_EQ(shown->String(), "02:00");
    EXPECT_EQ(Engine::FromJson<Data::ProgressResources>(SavedResources()).Energy, 93);
}

TEST(EnergyTimerFormat, MinutesAndSeconds) {
    EXPECT_EQ(UI::EnergyTimer::Format(120), "02:00");
    EXPECT_EQ(UI::EnergyTimer::Format(5), "00:05");
    // Minutes wrap at the hour: 3605 s is 60 minutes and 5 seconds, and the hour is dropped.
    // Negative time shows as zero.
    EXPECT_EQ(UI::EnergyTimer::Format(3605), "00:05");
    EXPECT_EQ(UI::EnergyTimer::Format(-3), "00:00");
}

// The ends of the 64-bit range in a damaged save: read as "never" and as "the clock went
// back", with no arithmetic overflowing on the way.
TEST_F(EnergyTimerTest, MomentsAtTheEndsOfTheRangeAreSafe) {
    const long long now = static_cast<long long>(StartTime);
    // Subtracting the lowest 64-bit value from now would overflow, which is undefined for signed
    // integers. It is read as moment 0 instead: 50 units of 120 s fill the energy to 100 and leave
    // the moment at 6000.
    StartWithEnergy(50, std::numeric_limits<long long>::min());
    EXPECT_EQ(Record().Energy, 100);
    EXPECT_EQ(Record().LastTimeEnergyOut, 50 * 120);

    store.DeleteKey("GameStateProgress");
    store.DeleteKey("ProgressResources");
    // The highest value lies ahead of the clock, so it is replaced by now, energy stays at 90 and
    // a full unit starts.
    StartWithEnergy(90, std::numeric_limits<long long>::max());
    EXPECT_EQ(Record().Energy, 90);
    EXPECT_EQ(Record().LastTimeEnergyOut, now);
    EXPECT_EQ(Shown(), "02:00");
}
