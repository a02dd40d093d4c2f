/*
 * Plays the shop and the energy window from the player's side: a test sets the starting balances,
 * taps its way in, buys, and compares the live balances, the offer's own texts and the saved
 * records. Crystal purchases are tried at exactly their price and with too little, and offers are
 * tried with room on the board, with a full board and without a generator. The fixture finds the
 * shop as the topmost window, so its offers and scroll position can be read while nothing lies
 * over it. A new player here has 50 bullets and 100 energy.
 */
#include "src/shop/ShopSession.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/GameStateProgress.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "shop/ItemsForSellMediator.h"
#include "ui/ads/LocalAdScreen.h"
#include "ui/ads/LocalAdScreenPresenter.h"
#include "ui/shop/ItemForSale.h"
#include "ui/shop/ShopItemsForSale.h"
#include "ui/windows/WindowEnergyOut.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/ITouchLocker.h"

using namespace Tests;

namespace {

class ShopWindow : public ShopSession {
protected:
    Services::IResourcesStorageService& Balances() { return Service<Services::IResourcesStorageService>(); }
    int Bullets() { return Balances().Value<Services::BulletsProgress>(); }
    int Crystals() { return Balances().Value<Services::CrystalsProgress>(); }
    int Energy() { return Balances().Value<Services::EnergyProgress>(); }

    // A new player's balances, but these bullets and crystals.
    void StartWith(int bullets, int crystals) {
        // Written before Start so that the game loads it as a save. Fields left alone keep their
        // defaults, which is why energy is still 100 in the energy tests.
        Data::ProgressResources resources;
        resources.Bullets = bullets;
        resources.Crystals = crystals;
        store.SetString("ProgressResources", Engine::ToJson(resources));
        Start();
    }
    // Null once another window, such as a warning, covers the shop; Scrolled and Offer therefore
    // need the shop on top.
    UI::WindowShop* Shop() { return TopmostIs<UI::WindowShop>(); }
    void Open(const std::string& button) {
        Tap(button);
        RunSeconds(0.6);
    }
    float Scrolled() { return Shop()->ScrollView()->NormalizedPosition().y; }
    Core::Board& Board() {
        auto* state =
            Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
        return *state->GameScreen().Board;
    }
    // A returning player starts on the level map.
    void EnterGameScreen() {
        Board();
        RunSeconds(1);
    }
    // Slots count from 0 but control names from 1, so Offer(5) goes with offer-6-ad; at() throws
    // for a slot that does not exist. Name lookup before :: skips functions, so Shop::ItemForSale
    // means the namespace despite the Shop() member.
    Shop::ItemForSale& Offer(int slot) { return *Shop()->Offers()->Offers().at(static_cast<std::size_t>(slot)); }
    void WatchAd() {
        // Waits a little past the rewarded time before closing, so the close comes after a full
        // view; the 0.2 s at the end leaves frames for the reward to be handed out.
        RunSeconds(UI::LocalAdScreen::RewardedSeconds + 0.1);
        Tap("ad-close");
        RunSeconds(0.2);
    }
};

} // namespace

// The three ways in are tried in one session, with the shop closed in between, so a reason or
// scroll position left over from the last opening would show up as a failure.
TEST_F(ShopWindow, EachWayInOpensTheShopWhereItsReasonSays) {
    Start();
    Open("shop");
    ASSERT_NE(Shop(), nullptr);
    EXPECT_EQ(Shop()->Reason(), UI::ShopOpenReason::None);
    EXPECT_EQ(Scrolled(), 0.0f) << "the day's offers first";
    EXPECT_TRUE(Shown("offer-1-buy"));
    Tap("window-close");
    RunSeconds(0.6);

    struct Case {
        const char* button;
        UI::ShopOpenReason reason;
        const char* firstShown;
    };
    for (const Case& c : {Case{"bullets-plus", UI::ShopOpenReason::Bullets, "bullets-pack-1"},
                          Case{"crystals-plus", UI::ShopOpenReason::Crystals, "product-1"}}) {
        Open(c.button);
        ASSERT_NE(Shop(), nullptr) << c.button;
        EXPECT_EQ(Shop()->Reason(), c.reason) << c.button;
        EXPECT_GT(Scrolled(), 0.0f) << c.button;
        EXPECT_TRUE(Shown(c.firstShown)) << c.button;
        EXPECT_FALSE(Shown("offer-1-buy")) << c.button << ": scrolled past the offers";
        Tap("window-close");
        RunSeconds(0.6);
    }
}

TEST_F(ShopWindow, AnOfferBoughtForBulletsLandsOnTheBoard) {
    Start();
    std::size_t items = Board().Items().size();
    Open("shop");
    Shop::ItemForSale& offer = Offer(0);
    // Read before the tap, so the event is compared with the item that was on offer, whatever the
    // slot holds after the sale.
    Core::ItemData bought = offer.Item();
    // The price comes from the slot's own config instead of a literal, so the test keeps working
    // when the table changes, as long as 50 bullets cover it.
    int price = Shop()->Offers()->Mediator().ItemConfig(0).CostBuyBullets();
    int events = 0;
    auto counted =
        Service<Services::IGameEventsRaiser>().Bought.Subscribe([&](const std::string& id, Services::ClaimStatus status) {
            // Id and status must both match: an event for another item, or for another way of
            // paying, leaves the count at 0.
            if (id == Core::ItemDataExtension::ID(bought) && status == Services::ClaimStatus::Bullets) ++events;
        });
    Tap("offer-1-buy");
    RunSeconds(0.2);
    EXPECT_EQ(Bullets(), 50 - price);
    EXPECT_EQ(SavedBalances().Bullets, 50 - price);
    EXPECT_EQ(offer.AmountText(), "4 left");
    EXPECT_EQ(offer.State(), "Bought!");
    EXPECT_EQ(SavedShop().ItemsForSellContainer.GetByIndex(0).Amount(), 4);
    EXPECT_EQ(Board().Items().size(), items + 1);
    EXPECT_EQ(events, 1);
}

TEST_F(ShopWindow, AnOfferTooDearTellsWhyAndShowsTheBulletPacks) {
    StartWith(0, 10);
    Open("shop");
    Tap("offer-1-buy");
    RunSeconds(0.6);
    EXPECT_TRUE(Warned(UI::WarningType::NotEnoughBullets));
    // A refused purchase must not use up stock, so the saved amount is still the full 5.
    EXPECT_EQ(SavedShop().ItemsForSellContainer.GetByIndex(0).Amount(), 5);
    // Closes the warning, which is now the topmost window, and uncovers the shop beneath it.
    Tap("window-close");
    RunSeconds(0.6);
    EXPECT_TRUE(Shown("bullets-pack-1")) << "the shop waits at its bullet packs";
}

TEST_F(ShopWindow, ABulletPackForExactlyItsCrystals) {
    // The pack costs 5 crystals and gives 60 bullets, so 50 becomes 110 and crystals end at
    // exactly 0; a check that asked for more than the price would refuse it. The second tap then
    // finds 0 crystals and must change nothing.
    StartWith(50, 5);
    Open("bullets-plus");
    Tap("bullets-pack-1");
    RunSeconds(0.2);
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(Bullets(), 110);
    EXPECT_EQ(SavedBalances().Bullets, 110);
    EXPECT_NE(Shop(), nullptr) << "the shop stays open";
    Tap("bullets-pack-1");
    RunSeconds(0.6);
    EXPECT_TRUE(Warned(UI::WarningType::NotEnoughCrystals));
    EXPECT_EQ(Bullets(), 110);
}

TEST_F(ShopWindow, EnergyForExactlyItsCrystalsClosesTheWindow) {
    // 10 crystals are exactly the price and buy 100 energy. The result of 200 shows that a
    // purchase is not cut off at 100.
    StartWith(50, 10);
    Open("energy");
    ASSERT_NE(TopmostIs<UI::WindowEnergyOut>(), nullptr);
    Tap("buy-energy-crystals");
    RunSeconds(0.6);
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(Energy(), 200);
    EXPECT_EQ(Topmost(), nullptr);
}

TEST_F(ShopWindow, EnergyWithTooFewCrystalsLeadsToTheCrystalPacks) {
    // One crystal short of the price of 10, so nothing is spent and energy stays at 100.
    StartWith(50, 9);
    Open("energy");
    Tap("buy-energy-crystals");
    RunSeconds(0.6);
    ASSERT_NE(Shop(), nullptr);
    EXPECT_EQ(Shop()->Reason(), UI::ShopOpenReason::Crystals);
    EXPECT_EQ(Crystals(), 9);
    EXPECT_EQ(Energy(), 100);
    Tap("window-close");
    RunSeconds(0.6);
    EXPECT_NE(TopmostIs<UI::WindowEnergyOut>(), nullptr) << "the shop opened over the energy window";
}

// Without a generator the shop still opens and gives input back; it just sells no items.
TEST_F(ShopWindow, WithoutAGeneratorTheShopOpensWithoutOffers) {
    Data::GameStateProgress state;
    std::vector<Core::CellData> cells{Core::CellData({0, 0}, Core::ItemDataExtension::ToItemData("food_1")),
                                      Core::CellData({1, 0})};
    state.BoardState = Data::BoardState({7, 7}, cells, {});
    store.SetString("GameStateProgress", Engine::ToJson(state));
    Start();
    // The stored game state makes this a returning player, so the game screen has to be entered
    // before the shop button is tapped.
    EnterGameScreen();
    Open("shop");
    ASSERT_NE(Shop(), nullptr);
    EXPECT_TRUE(Shop()->Offers()->Offers().empty());
    EXPECT_FALSE(Shown("offer-1-buy"));
    EXPECT_TRUE(Shown("bullets-pack-1") || Shown("Notice"));
    EXPECT_FALSE(Service<TovaneUIManagement::ITouchLocker>().IsLocked());
    EXPECT_EQ(Logged("shop: no generator"), 1u);
    Tap("window-close");
    RunSeconds(0.6);
    EXPECT_EQ(Topmost(), nullptr);
}

// The board fills while the advertisement plays: the watched offer waits in the gift box.
TEST_F(ShopWindow, AnAdvertisementOfferForAFullBoardGoesToTheGiftBox) {
    Start();
    Open("shop");
    Shop::ItemForSale& offer = Offer(5);
    Core::ItemData item = offer.Item();
    Tap("offer-6-ad");
    ASSERT_TRUE(Bootstrap().AdScreens().IsPresenting());
    // The moment matters: the advertisement starts while the board still has room, and no cell is
    // left by the time its reward arrives. Filling the board after WatchAd would let the item land
    // on it.
    for (Core::Cell* cell : Board().EmptyLevelIncludedCells())
        Board().CreateItemAndSave(*cell, Core::ItemDataExtension::ToItemData("food_1"), Core::Board::ItemCreationReason::Default);
    WatchAd();
    auto gift = Infrastructure::GameContext::Current()
                    .Services()
                    .Single<Services::IPersistantProgressService>()
                    ->GetProgress<Data::GameStateProgress>()
                    .Gift.Items();
    EXPECT_EQ(gift, std::vector<Core::ItemData>{item});
    EXPECT_EQ(offer.AmountText(), "4 left");
    EXPECT_EQ(offer.State(), "To the gift box");
    EXPECT_EQ(Bullets(), 50);
}

TEST_F(ShopWindow, TheOffersRenewForAnAdvertisement) {
    Start();
    Open("shop");
    // Brings slot 0 from 5 to 4 first, so the 5 seen at the end proves a refresh and not an
    // untouched offer.
    Tap("offer-1-buy");
    RunSeconds(0.2);
    ASSERT_EQ(SavedShop().ItemsForSellContainer.GetByIndex(0).Amount(), 4);
    std::int64_t before = SavedShop().LastRefreshTime;
    int refreshes = 0;
    auto counted =
        Service<Services::IGameEventsRaiser>().Bought.Subscribe([&](const std::string& id, Services::ClaimStatus status) {
            if (id == "items_refresh" && status == Services::ClaimStatus::Reward) ++refreshes;
        });
    Tap("shop-refresh");
    WatchAd();
    RunSeconds(1.2);
    EXPECT_EQ(refreshes, 1);
    // RunSeconds moves the clock while the advertisement plays, so the refresh is stamped later
    // than the time stored when the test began.
    EXPECT_GT(SavedShop().LastRefreshTime, before);
    // The record is kept while its offers are walked.
    const Data::ShopProgress saved = SavedShop();
    for (const auto& offer : saved.ItemsForSellContainer.Items()) EXPECT_EQ(offer.Amount(), 5);
    EXPECT_EQ(Offer(0).AmountText(), "5 left");
    EXPECT_FALSE(Shop()->Offers()->Refreshing());
}
