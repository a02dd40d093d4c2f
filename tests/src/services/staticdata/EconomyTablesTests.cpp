/*
 * Loads small hand-written tables for backpack slots, store products and bullet offers, and checks
 * both the values read and the exact message when a cell is refused. Table builds a table from
 * text, while LoadError gives the message of a load that fails. Messages count rows and columns
 * from 0 with the header as row 0, so the first data row is row 1. Looking up an unknown slot or
 * id throws std::out_of_range.
 */
#include "TableTestSupport.h"

#include "services/staticdata/tables/BackpackDB.h"
#include "services/staticdata/tables/BuyBulletsDB.h"
#include "services/staticdata/tables/PurchaseDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Services;
using TableTestSupport::LoadError;
using TableTestSupport::Table;

namespace {

// Flattens the rewards to name and amount pairs in their own order, so a test can compare the
// whole list at once.
std::vector<std::pair<std::string, int>> RewardsOf(const GameProduct& product) {
    std::vector<std::pair<std::string, int>> rewards;
    for (const Data::ResourceReward& reward : product.Rewards()) rewards.emplace_back(reward.ID(), reward.Value());
    return rewards;
}

} // namespace

TEST(BackpackDBTests, FreeRowsAtTheTopAreTheStartingSlots) {
    BackpackDB db(Table("Backpack", "Slot,Price\nslot_1,0\nslot_2,0\nslot_3,0\nslot_4,25\nslot_5,60"));
    // Three rows cost 0 before the first priced one. Cell numbers count from 1, so with five rows
    // 5 is the last valid number and 6 throws.
    EXPECT_EQ(db.InitialUnlockCellsCount(), 3);
    EXPECT_EQ(db.MaxCellsCount(), 5);
    EXPECT_EQ(db.GetCostForCellNumber(4), 25);
    EXPECT_EQ(db.GetCostForCellNumber(5), 60);
    EXPECT_THROW(db.GetCostForCellNumber(6), std::out_of_range);
}

TEST(BackpackDBTests, AnUnusedRowStillNeedsItsPriceButOpensNothing) {
    EXPECT_EQ(LoadError<BackpackDB>("Slot,Price\nslot_1,0\n,\nslot_3,10"),
              "Backpack.csv row 2 column 1: expected a whole number, found nothing");
    // With a price of 0 the unnamed row loads, but it is not counted as a free slot and has no
    // cost to look up.
    BackpackDB db(Table("Backpack", "Slot,Price\nslot_1,0\n,0\nslot_3,10"));
    EXPECT_EQ(db.InitialUnlockCellsCount(), 1);
    EXPECT_THROW(db.GetCostForCellNumber(2), std::out_of_range);
}

TEST(PurchaseDatabaseTests, RewardsComeInOrderAndOnlyWhenPositive) {
    // The last rows show that energy and bullets are optional: "lots" and an empty cell give no
    // reward instead of an error.
    PurchaseDatabase db(Table("PurchaseConfigs", "ProductId,Title,Price,Crystals,Energy,Bullets\n"
                                                 "gems_small,Pouch,0.99,50,0,0\n"
                                                 "bundle,Bundle,4.99,100,150,500\n"
                                                 "nothing,Free,0,0,0,0\n"
                                                 "odd,Odd,1,0,lots,\n"
                                                 "ammo,Ammo,1,0,,900"));
    ASSERT_EQ(db.AllProductsList().size(), 5u);
    EXPECT_EQ(db.AllProductsList()[2].Id(), "nothing");
    using Rewards = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(RewardsOf(db.GetProduct("gems_small")), (Rewards{{"crystals", 50}}));
    // Rewards follow the order of the columns, and the Bullets column pays out under the name
    // "ammunition".
    EXPECT_EQ(RewardsOf(db.GetProduct("bundle")), (Rewards{{"crystals", 100}, {"energy", 150}, {"ammunition", 500}}));
    EXPECT_TRUE(db.GetProduct("nothing").Rewards().empty());
    EXPECT_TRUE(db.GetProduct("odd").Rewards().empty());
    EXPECT_EQ(RewardsOf(db.GetProduct("ammo")), (Rewards{{"ammunition", 900}}));
    EXPECT_EQ(db.GetProduct("ammo").ProductType(), ProductType::Consumable);
    EXPECT_THROW(db.GetProduct("gems_huge"), std::out_of_range);
}

TEST(PurchaseDatabaseTests, CrystalsAreRequiredAndIdsUnique) {
    const std::string header = "ProductId,Title,Price,Crystals,Energy,Bullets\n";
    // Unlike energy and bullets, an empty crystals cell stops the load; a pack without crystals
    // has to say 0.
    EXPECT_EQ(LoadError<PurchaseDatabase>(header + "gems,Pouch,0.99,,0,0"),
              "PurchaseConfigs.csv row 1 column 3: expected a whole number, found nothing");
    EXPECT_EQ(LoadError<PurchaseDatabase>(header + "gems,a,1,1,0,0\ngems,b,1,2,0,0"),
              "PurchaseConfigs.csv row 2 column 0: \"gems\" already has row 1");
    // A name with bytes a message cannot carry (a NUL would end it) is shown escaped.
    EXPECT_EQ(LoadError<PurchaseDatabase>(header + std::string("g\0s,a,1,1,0,0\ng\0s,b,1,2,0,0", 27)),
              "PurchaseConfigs.csv row 2 column 0: \"g\\x00s\" already has row 1");
}

TEST(BuyBulletsDBTests, OffersAreFoundById) {
    // The row of bare commas is skipped although its number columns are empty, so two offers
    // remain.
    BuyBulletsDB db(Table("BuyBulletsConfigsDB", "ID,Title,CrystalsCost,BulletsAmount\nbullets_small,Handful,5,60\n,,,\n"
                                                 "bullets_large,Crate,50,800"));
    EXPECT_EQ(db.All().size(), 2u);
    EXPECT_EQ(db.Get("bullets_large").CrystalsCost(), 50);
    EXPECT_EQ(db.Get("bullets_large").BulletsAmount(), 800);
    EXPECT_THROW(db.Get("bullets_medium"), std::out_of_range);
    EXPECT_EQ(LoadError<BuyBulletsDB>("ID,Title,CrystalsCost,BulletsAmount\nb,t,5,many"),
              "BuyBulletsConfigsDB.csv row 1 column 3: expected a whole number, found \"many\"");
}
