#include "CampaignRun.h"
#include "LevelStats.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "services/staticdata/DirectoryTableTextLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CampaignRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetDiagnosticsEnabled(false);
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    }

    static Sim::CampaignRun::Setup Levels(int first, int last, unsigned seed = 1) {
        Sim::CampaignRun::Setup setup;
        setup.Seed = seed;
        setup.FirstLevel = first;
        setup.LastLevel = last;
        return setup;
    }

    // What a run lived through, without the processor time it took.
    static std::string Played(const Sim::RunResult& run) {
        Engine::Json json = Sim::ToJson(run);
        json.erase("cpu_seconds");
        return json.dump();
    }
};

// The shipped tables with one row of the order table replaced.
Services::TableTextLoader WithOrderRow(const std::string& orderId, const std::string& row) {
    Services::DirectoryTableTextLoader shipped(DUSTLANTERN_RESOURCES_DIR);
    return [shipped, orderId, row](const std::string& name) -> std::optional<std::string> {
        std::optional<std::string> text = shipped(name);
        if (name != "Tasks" || !text) return text;
        auto at = text->find("\n" + orderId + ",");
        if (at == std::string::npos) return text;
        auto end = text->find('\n', at + 1);
        text->replace(at + 1, (end == std::string::npos ? text->size() : end) - at - 1, row);
        return text;
    };
}

} // namespace

// The first levels are won, every order claimed, and what the bot did adds up.
TEST_F(CampaignRunTest, WinsTheFirstLevelsClaimingEveryOrder) {
    Sim::RunResult run = Sim::CampaignRun::Play(Levels(1, 4));
    ASSERT_EQ(run.Levels.size(), 4u);
    EXPECT_FALSE(run.Stuck());
    int playerLevel = 1;
    for (const Sim::LevelStats& level : run.Levels) {
        SCOPED_TRACE(level.Level);
        EXPECT_TRUE(level.Completed);
        EXPECT_TRUE(level.StuckReason.empty());
        // Every level of the shipped campaign up to here has four orders.
        EXPECT_EQ(level.Claims, 4);
        EXPECT_GT(level.Taps, 0);
        EXPECT_GT(level.Merges, 0);
        // Only the energy generator taps for free.
        EXPECT_LE(level.EnergySpent, level.Taps);
        EXPECT_GE(level.SecondsTotal, level.SecondsWaited());
        EXPECT_GT(level.SecondsPlayed(), 0);
        EXPECT_GT(level.BoardFullnessPeak, 0);
        EXPECT_LE(level.BoardFullnessPeak, 1);
        EXPECT_GE(level.PlayerLevel, playerLevel);
        playerLevel = level.PlayerLevel;
    }
    EXPECT_EQ(run.Levels[0].Level, 1);
    EXPECT_EQ(run.Levels[3].Level, 4);
    // Level 1's window pays its extra bullets without an advertisement.
    EXPECT_GE(run.Levels[0].BulletsEarned, 100);
    EXPECT_EQ(run.Levels[0].AdsWatched, 0);
    EXPECT_GT(playerLevel, 1) << "claimed orders pay experience, and the bot claims its levels";
}

// A generator that runs dry makes the bot wait away from the game until its timer is done,
// on the simulated clock; the waits are part of the level's time.
TEST_F(CampaignRunTest, WaitsForRechargesOnTheSimulatedClock) {
    Sim::RunResult run = Sim::CampaignRun::Play(Levels(1, 6));
    double waited = 0;
    for (const Sim::LevelStats& level : run.Levels) waited += level.SecondsWaitedRecharge;
    EXPECT_GE(waited, 60) << "the scrap pile's 12 items do not last six levels";
    EXPECT_LT(run.CpuSeconds, 60) << "no real time is spent waiting";
}

// The levels before the first reported one are played, not skipped.
TEST_F(CampaignRunTest, LevelsBeforeTheRangeArePlayedButNotReported) {
    Sim::RunResult whole = Sim::CampaignRun::Play(Levels(1, 3));
    Sim::RunResult tail = Sim::CampaignRun::Play(Levels(3, 3));
    ASSERT_EQ(tail.Levels.size(), 1u);
    EXPECT_EQ(tail.Levels[0].Level, 3);
    EXPECT_EQ(Sim::ToJson(tail.Levels[0]).dump(), Sim::ToJson(whole.Levels[2]).dump());
}

// Each run starts from its own new store: the same seed plays the same campaign again in
// the same process, and another seed places rewards elsewhere.
TEST_F(CampaignRunTest, TheSameSeedPlaysTheSameCampaign) {
    std::string first = Played(Sim::CampaignRun::Play(Levels(1, 6, 3)));
    std::string again = Played(Sim::CampaignRun::Play(Levels(1, 6, 3)));
    EXPECT_EQ(first, again);
}

// An order for an item that nothing on the board of its level can make: the bot finds no
// move and no wait that helps, and says which order and item.
TEST_F(CampaignRunTest, AnOrderNothingCanMakeIsStuckNamingTheItem) {
    Services::TableTextLoader tables = WithOrderRow("task_2_1", "task_2_1,rebekka,cloth_5;1,-,3,energy_1");
    Sim::CampaignRun::Setup setup = Levels(1, 3);
    setup.Tables = &tables;
    Sim::RunResult run = Sim::CampaignRun::Play(setup);
    ASSERT_TRUE(run.Stuck());
    ASSERT_EQ(run.Levels.size(), 2u);
    EXPECT_TRUE(run.Levels[0].Completed);
    const Sim::LevelStats& stuck = run.Levels[1];
    EXPECT_EQ(stuck.Level, 2);
    EXPECT_FALSE(stuck.Completed);
    EXPECT_NE(stuck.StuckReason.find("order task_2_1 needs cloth_5 (0 of 1)"), std::string::npos) << stuck.StuckReason;
    EXPECT_NE(stuck.StuckReason.find("no generator on the board makes cloth items"), std::string::npos) << stuck.StuckReason;
}

// With advertisements allowed the level-complete window's extra bullets are taken from
// level 2 on; without, never.
TEST_F(CampaignRunTest, AdvertisementsOnlyWhenAllowed) {
    Sim::CampaignRun::Setup setup = Levels(1, 3);
    Sim::RunResult without = Sim::CampaignRun::Play(setup);
    setup.AllowAds = true;
    Sim::RunResult with = Sim::CampaignRun::Play(setup);
    ASSERT_EQ(with.Levels.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(without.Levels[i].AdsWatched, 0);
        EXPECT_EQ(with.Levels[i].AdsWatched, i == 0 ? 0 : 1);
    }
    EXPECT_EQ(with.Levels[1].BulletsEarned, without.Levels[1].BulletsEarned + 100);
}

// The result survives its trip through the JSON a child run prints.
TEST_F(CampaignRunTest, ARunReadsBackFromItsJson) {
    Sim::RunResult run = Sim::CampaignRun::Play(Levels(1, 2, 9));
    Sim::RunResult back = Sim::RunResultFromJson(Engine::Json::parse(Sim::ToJson(run).dump()));
    EXPECT_EQ(Sim::ToJson(back).dump(), Sim::ToJson(run).dump());
    EXPECT_EQ(back.Seed, 9u);
}
