/*
 * Tests how experience turns into levels, over the shipped tables. Adding experience only makes a
 * level reachable. The saved level moves one step per claim, and each claim saves, opens that
 * level's cells and notifies listeners. The rest covers the limits: zero, negative and overflowing
 * experience, and the last level.
 */
#include "src/services/levelup/ServicesFixture.h"

#include "engine/json/Json.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/LevelUpDB.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace Tests;

namespace {

// Reads the stored copy rather than the progress in memory, so a change that was never saved shows
// up.
Data::ProgressLevelUp SavedLevelUp(ProgressionServices& services) {
    return Engine::FromJson<Data::ProgressLevelUp>(services.store.GetString("ProgressLevelUp"));
}

} // namespace

// Shipped thresholds: level 2 at 10, 3 at 30, 4 at 60, 5 at 100, 6 at 150.
TEST(LevelUpService, ReachedLevelFollowsTheThresholds) {
    struct Case {
        int exp;
        int reached;
        int next;
    };
    // Pairs on both sides of a threshold show that reaching it is enough: 9 stays at level 1 and
    // 10 gives level 2, 149 stays at 5 and 150 gives 6.
    for (Case c : {Case{0, 1, 10}, Case{9, 1, 10}, Case{10, 2, 10}, Case{100, 5, 10}, Case{149, 5, 10}, Case{150, 6, 10}}) {
        // Fresh services for each case, as experience adds up within one set.
        ProgressionServices services;
        services.levelUp.AddExp(c.exp);
        EXPECT_EQ(services.levelUp.GetRealLevelByExp(), c.reached) << c.exp;
        EXPECT_EQ(services.levelUp.NextSavedLevelTargetExp(), c.next) << "saved level 1 aims at level 2";
        EXPECT_EQ(services.levelUp.CanClaimLevel(), c.reached > 1) << c.exp;
    }
}

TEST(LevelUpService, LevelsAreClaimedOneAtATime) {
    ProgressionServices services;
    services.levelUp.AddExp(100);
    int increased = 0;
    std::vector<Core::CellData> opened;
    auto listening = services.levelUp.LevelIncreased.Subscribe(
        [&](const std::vector<Core::CellData>& cells, const Services::AddingItemsResult&) {
            ++increased;
            opened = cells;
        });
    // 100 experience reaches level 5 and the saved level starts at 1, so there are four claims, to
    // levels 2, 3, 4 and 5.
    for (int expected = 2; expected <= 5; ++expected) {
        ASSERT_TRUE(services.levelUp.CanClaimLevel());
        services.levelUp.IncrementSavedLevel();
        EXPECT_EQ(services.levelUp.CurrentSavedLevel(), expected);
        EXPECT_EQ(SavedLevelUp(services).Level, expected);
        EXPECT_EQ(opened, services.staticData.InitialCellsData().GetInitialCellsForLevel(expected).UnlockedCellsWithContent());
    }
    EXPECT_EQ(increased, 4);
    EXPECT_FALSE(services.levelUp.CanClaimLevel()) << "experience only reaches level 5";
    EXPECT_EQ(services.levelUp.CurrentExp(), 100) << "claiming spends no experience";
}

TEST(LevelUpService, AddExpSavesAndTellsEvenForZeroAndRefusesNegative) {
    ProgressionServices services;
    int increased = 0;
    int saved = 0;
    auto exp = services.levelUp.ExpIncreased.Subscribe([&] { ++increased; });
    auto changed = services.levelUp.ChangedAndSaved.Subscribe([&] { ++saved; });
    services.levelUp.AddExp(0);
    EXPECT_EQ(increased, 1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(SavedLevelUp(services).Exp, 0);
    // Refused before anyone is told: the final count of 3 comes from adding 0, the maximum and 1.
    EXPECT_THROW(services.levelUp.AddExp(-1), std::domain_error);
    services.levelUp.AddExp(std::numeric_limits<int>::max());
    services.levelUp.AddExp(1);
    EXPECT_EQ(services.levelUp.CurrentExp(), std::numeric_limits<int>::max()) << "the total stops at the top, never wraps";
    EXPECT_EQ(SavedLevelUp(services).Exp, std::numeric_limits<int>::max());
    EXPECT_EQ(increased, 3);
}

TEST(LevelUpService, LevelsAboveSevenOpenNoCellsAndTheLastLevelChangesNothing) {
    ProgressionServices services;
    services.progress.GetProgress<Data::ProgressLevelUp>().Level = 7;
    // Starts with one cell in it, so finding it empty later proves that the listener ran and
    // received an empty list.
    std::vector<Core::CellData> opened{Core::CellData({0, 0})};
    auto listening = services.levelUp.LevelIncreased.Subscribe(
        [&](const std::vector<Core::CellData>& cells, const Services::AddingItemsResult&) { opened = cells; });
    // Works although no experience was added: claiming does not check it, so callers must ask
    // CanClaimLevel() first.
    services.levelUp.IncrementSavedLevel();
    EXPECT_EQ(services.levelUp.CurrentSavedLevel(), 8);
    EXPECT_TRUE(opened.empty());

    int max = services.levelUp.MaxLevel();
    services.progress.GetProgress<Data::ProgressLevelUp>().Level = max;
    // Kept to show that the failed claim also leaves the saved game state as it was, besides the
    // level.
    std::string savedBefore = services.store.GetString("GameStateProgress");
    EXPECT_THROW(services.levelUp.IncrementSavedLevel(), std::out_of_range);
    EXPECT_EQ(services.levelUp.CurrentSavedLevel(), max) << "a level without a row changes nothing";
    EXPECT_EQ(services.store.GetString("GameStateProgress"), savedBefore);
    // With no further level the target is the largest int.
    EXPECT_EQ(services.levelUp.NextSavedLevelTargetExp(), std::numeric_limits<int>::max());
}
