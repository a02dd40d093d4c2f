// The simulator's hands on the backpack, the shop and the gift box, and the bot's use of
// them, on a new player's first level.

#include "BoardPicture.h"
#include "Bot.h"
#include "CampaignRun.h"
#include "GameDriver.h"

#include "core/board/Board.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

Core::ItemData Of(const std::string& id) { return Core::ItemDataExtension::ToItemData(id); }

class BackpackShopGiftTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetDiagnosticsEnabled(false);
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        Sim::GameDriver::Setup setup;
        setup.ClockStart = Sim::CampaignRun::ClockStart;
        _game = std::make_unique<Sim::GameDriver>(setup);
        _game->Start();
        ASSERT_TRUE(_game->OnGameScreen());
    }

    Sim::GameDriver& Game() { return *_game; }
    Core::Board& Board() { return *Game().Screen().Board; }
    int Bullets() { return Game().Resources().Value<Services::BulletsProgress>(); }

    // Puts the item on a free cell of the board and says where.
    Core::Vector2Int Place(const std::string& id) {
        std::vector<Core::Vector2Int> free = Board().Grid().EmptyIncludedCells();
        EXPECT_FALSE(free.empty());
        Core::Vector2Int cell = free.front();
        Board().CreateItemAndSave(*Board().CellAt(cell), Of(id), Core::Board::ItemCreationReason::Default);
        return cell;
    }

    int OnBoard(const std::string& id) {
        int count = 0;
        for (Core::Vector2Int cell : Board().Grid().OccupiedCells())
            if (Board().Grid().At(cell)->ItemData() == Of(id)) ++count;
        return count;
    }

    // Only the generators stay; every free cell then gets an item of its own kind that no
    // order of the level asks for and nothing else pairs with, one generator part among them
    // (orders count standard items; an order's kind is left out).
    void FillTheBoardAroundTheGenerators() {
        for (Core::Vector2Int cell : Board().Grid().OccupiedCells()) {
            Core::Item* item = Board().ItemAt(cell);
            if (item && item->ItemData().ItemType() != Core::ItemType::Generator) Board().Delete(*item);
        }
        Game().Play(1);
        std::vector<std::string> fillers = {"weapon_gd_1"};
        for (int number = 1; number <= 10; ++number) fillers.push_back("food_" + std::to_string(number));
        for (int number = 1; number <= 11; ++number) fillers.push_back("cloth_" + std::to_string(number));
        Sim::BoardPicture picture = Sim::BoardPicture::Take(Game());
        std::size_t next = 0;
        while (!Board().Grid().EmptyIncludedCells().empty()) {
            ASSERT_LT(next, fillers.size()) << "more free cells than kinds to fill them with";
            const std::string& filler = fillers[next++];
            if (!picture.Needed(Of(filler)) && OnBoard(filler) == 0) Place(filler);
        }
        Game().Play(1);
    }

private:
    std::unique_ptr<Sim::GameDriver> _game;
};

} // namespace

// Dragged onto the strip the item leaves its cell and is stored; a tap on its slot sends it
// back to a free cell.
TEST_F(BackpackShopGiftTest, TheBackpackStoresABoardItemAndGivesItBack) {
    ASSERT_TRUE(Game().BackpackHasRoom());
    int before = OnBoard("weapon_gd_1");
    Core::Vector2Int cell = Place("weapon_gd_1");
    ASSERT_TRUE(Game().StoreInBackpack(cell));
    EXPECT_EQ(Board().Grid().At(cell), nullptr);
    EXPECT_EQ(Game().BackpackItems(), std::vector<Core::ItemData>{Of("weapon_gd_1")});
    EXPECT_EQ(OnBoard("weapon_gd_1"), before);

    ASSERT_TRUE(Game().TakeFromBackpack(0));
    EXPECT_TRUE(Game().BackpackItems().empty());
    EXPECT_EQ(OnBoard("weapon_gd_1"), before + 1);
    EXPECT_FALSE(Game().TakeFromBackpack(0)) << "nothing is left to take";
}

// A stored item dragged out onto its twin on the board merges with it and empties its slot.
TEST_F(BackpackShopGiftTest, AStoredItemDraggedOntoItsTwinMerges) {
    ASSERT_TRUE(Game().StoreInBackpack(Place("food_3")));
    Core::Vector2Int twin = Place("food_3");
    ASSERT_TRUE(Game().DragFromBackpack(0, twin));
    EXPECT_TRUE(Game().BackpackItems().empty());
    ASSERT_NE(Board().Grid().At(twin), nullptr);
    EXPECT_EQ(Board().Grid().At(twin)->ItemData(), Of("food_4"));
}

// Once its free slots are taken the backpack has no room; the window sells the next slot
// for its price in bullets, and only for that.
TEST_F(BackpackShopGiftTest, TheNextSlotIsBoughtForItsPriceInBullets) {
    while (Game().BackpackHasRoom()) ASSERT_TRUE(Game().StoreInBackpack(Place("cloth_1")));
    std::optional<int> price = Game().BackpackSlotPrice();
    ASSERT_TRUE(price.has_value());
    ASSERT_GT(*price, 0);
    Game().Resources().AddValue<Services::BulletsProgress>(*price - Bullets() - 1);
    EXPECT_FALSE(Game().BuyBackpackSlot()) << "one bullet short";
    EXPECT_FALSE(Game().BackpackHasRoom());
    EXPECT_EQ(Bullets(), *price - 1);

    Game().Resources().AddValue<Services::BulletsProgress>(1);
    ASSERT_TRUE(Game().BuyBackpackSlot());
    EXPECT_TRUE(Game().BackpackHasRoom());
    EXPECT_EQ(Bullets(), 0);
    EXPECT_FALSE(Game().InputBlocked()) << "the window is closed again";
}

// The shop window's offers, five for bullets and the advertisement's; a bought one costs its
// price, lands on the board and is one fewer left.
TEST_F(BackpackShopGiftTest, AShopOfferIsBoughtForBulletsOntoTheBoard) {
    std::vector<Sim::GameDriver::ShopOffer> offers = Game().ShopOffers();
    ASSERT_EQ(offers.size(), 6u);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        EXPECT_EQ(offers[i].ForAdvertisement, i == 5) << i;
        EXPECT_EQ(offers[i].Left, 5) << i;
    }
    const Sim::GameDriver::ShopOffer& offer = offers[0];
    ASSERT_GT(offer.PriceBullets, 0);
    Game().Resources().AddValue<Services::BulletsProgress>(offer.PriceBullets - Bullets());
    std::string id = Core::ItemDataExtension::ID(offer.Item);
    int before = OnBoard(id);

    ASSERT_TRUE(Game().BuyShopOffer(0));
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(OnBoard(id), before + 1);
    EXPECT_EQ(Game().ShopOffers()[0].Left, 4);
    EXPECT_FALSE(Game().BuyShopOffer(0)) << "no bullets left";
    EXPECT_EQ(Game().ShopOffers()[0].Left, 4);
    EXPECT_FALSE(Game().InputBlocked());
}

// The gift button shows while the box holds items; a press puts the oldest on a free cell.
TEST_F(BackpackShopGiftTest, AGiftIsTakenOntoAFreeCell) {
    EXPECT_FALSE(Game().CanTakeGift());
    int before = OnBoard("cloth_2");
    Core::ItemData gifts[] = {Of("cloth_2"), Of("food_5")};
    Game().ItemsStorage().AddItemsToGift(gifts);
    Game().Play(0.5);
    ASSERT_TRUE(Game().CanTakeGift());
    ASSERT_TRUE(Game().TakeGift());
    EXPECT_EQ(Game().ItemsStorage().GiftCount(), 1);
    EXPECT_EQ(OnBoard("cloth_2"), before + 1);
}

// With the board full and a generator to tap, the bot makes room: a generator part (it
// cannot be sold) goes into the backpack.
TEST_F(BackpackShopGiftTest, AFullBoardPutsAGeneratorPartIntoTheBackpack) {
    Sim::Bot bot(Game(), {});
    FillTheBoardAroundTheGenerators();
    Sim::BotMove move = bot.Next();
    ASSERT_EQ(move.What, Sim::BotMove::Kind::StoreInBackpack);
    EXPECT_EQ(Board().Grid().At(move.From)->ItemData(), Of("weapon_gd_1"));
}

// With the backpack full as well, it buys the next slot when its bullets pay for it, else it
// sells an item no order needs.
TEST_F(BackpackShopGiftTest, AFullBackpackBuysASlotOrElseAnItemIsSold) {
    Sim::Bot bot(Game(), {});
    // Parts with no twin on the board fill every free slot.
    const char* stored[] = {"cloth_gd_1", "cloth_gd_2", "food_gd_1", "food_gd_2", "cloth_gd_3", "food_gd_3"};
    for (const char* id : stored)
        if (Game().BackpackHasRoom()) ASSERT_TRUE(Game().StoreInBackpack(Place(id)));
    ASSERT_FALSE(Game().BackpackHasRoom()) << "more free slots than parts to fill them";
    FillTheBoardAroundTheGenerators();
    std::optional<int> price = Game().BackpackSlotPrice();
    ASSERT_TRUE(price.has_value());

    Game().Resources().AddValue<Services::BulletsProgress>(*price - Bullets());
    EXPECT_EQ(bot.Next().What, Sim::BotMove::Kind::BuyBackpackSlot);
    Game().Resources().AddValue<Services::BulletsProgress>(-1);
    Sim::BotMove move = bot.Next();
    ASSERT_EQ(move.What, Sim::BotMove::Kind::Sell);
    const Core::ItemData& sold = Board().Grid().At(move.From)->ItemData();
    EXPECT_EQ(sold.ItemType(), Core::ItemType::Standard);
    EXPECT_FALSE(Core::ItemDataExtension::IsResource(sold));
}

// Out of energy and bullets, only a wait is left: the shop's free offer (an advertisement)
// is taken only when advertisements are allowed, and the driver then takes it for nothing.
TEST_F(BackpackShopGiftTest, TheAdvertisementsOfferOnlyWhenAllowed) {
    // Nothing to merge or collect, and one free cell.
    FillTheBoardAroundTheGenerators();
    for (Core::Vector2Int cell : Board().Grid().OccupiedCells())
        if (Board().Grid().At(cell)->ItemData() == Of("cloth_1")) Board().Delete(*Board().ItemAt(cell));
    Game().Play(1);
    ASSERT_EQ(Board().Grid().EmptyIncludedCells().size(), 1u);
    Game().Resources().AddValue<Services::EnergyProgress>(-Game().Resources().Value<Services::EnergyProgress>());
    Game().Resources().AddValue<Services::BulletsProgress>(-Bullets());
    Sim::BotRules rules;
    Sim::BotMove without = Sim::Bot(Game(), rules).Next();
    EXPECT_TRUE(without.What == Sim::BotMove::Kind::WaitForEnergy || without.What == Sim::BotMove::Kind::WaitForRecharge)
        << static_cast<int>(without.What);
    rules.AllowAds = true;
    Sim::BotMove with = Sim::Bot(Game(), rules).Next();
    ASSERT_EQ(with.What, Sim::BotMove::Kind::BuyFromShop) << "the free offer is of the orders' chain";
    EXPECT_EQ(with.Offer, 5u);

    std::string id = Core::ItemDataExtension::ID(Game().ShopOffers()[5].Item);
    int before = OnBoard(id);
    ASSERT_TRUE(Game().BuyShopOffer(5));
    EXPECT_EQ(OnBoard(id), before + 1);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(Game().ShopOffers()[5].Left, 4);
}
