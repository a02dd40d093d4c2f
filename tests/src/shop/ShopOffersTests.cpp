/*
 * Tests which items the shop offers, when the offers are renewed and what buying one does.
 * ItemsForSellProvider turns the generators on the board and in the backpack into candidates and
 * draws from them; ItemsForSellMediator keeps the drawn offers in the progress, renews them after
 * local midnight and carries out purchases. The tests lay out a board and saved offers with the
 * fixture, then check the live progress, the store or both. Looped cases call SetUp again, and
 * must do so before they build a provider or mediator on its services. The last test covers the
 * countdown text alone.
 */
#include "src/shop/ShopFixture.h"

#include "engine/log/Log.h"
#include "localization/StringExtension.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "shop/ItemsForSellProvider.h"
#include "shop/ShopItemsTimer.h"

#include <algorithm>
#include <map>
#include <optional>

using namespace Tests;

namespace {

// The shipped tables with the scrap pile (weapon_g_1) making only weapon_1 and the armoury
// (weapon_g_3) reaching the top of the weapon chain, weapon_9.
class EdgeGenerators : public ShopRules {
protected:
    static const Services::StaticDataProvider& EdgeTables() {
        // Kept apart from Tables(), so the edits reach only the tests of this fixture.
        static const Services::StaticDataProvider tables = [] {
            Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
            Services::TableTextLoader loader = [](const std::string& name) -> std::optional<std::string> {
                auto text = Engine::Resources::LoadText(name + ".csv");
                // Other tables, and a missing one, pass through unchanged.
                if (!text || name != "Generators") return text;
                std::string changed = *text;
                auto replace = [&changed](const std::string& from, const std::string& to) {
                    auto at = changed.find(from);
                    // If the shipped text no longer holds the pattern, this throws, so the tests
                    // can't run on unedited tables and pass by luck.
                    if (at == std::string::npos) throw std::logic_error("no " + from + " in Generators");
                    changed.replace(at, from.size(), to);
                };
                // The list shrinks from twelve entries to three, so the count after it goes from
                // 12 to 3 as well. weapon_1 is then the only plain weapon left, next to the part
                // weapon_gd_1.
                replace("\"weapon_1,weapon_1,weapon_2,weapon_1,weapon_1,weapon_1,weapon_2,weapon_1,energy_1,weapon_1,weapon_2,"
                        "weapon_gd_1\",12",
                        "\"weapon_1,weapon_1,weapon_gd_1\",3");
                // One entry is swapped for another, so the list keeps its length and no count has
                // to change. Only the first match in the text is edited.
                replace("weapon_2,weapon_2,weapon_3,weapon_2,weapon_4,", "weapon_2,weapon_9,weapon_3,weapon_2,weapon_4,");
                return changed;
            };
            return Services::StaticDataProvider(loader);
        }();
        return tables;
    }
    const Services::IStaticDataProvider& StaticData() override { return EdgeTables(); }
};

} // namespace

// The candidates come from the best generator of each category on the board and in the
// backpack: its best plain item c of its own chain gives c - 1, c, c + 1.
TEST_F(ShopRules, CandidatesComeFromTheBestGeneratorOfEachCategory) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<std::string> backpack;
        std::vector<std::string> candidates;
    };
    // The best item of weapon_g_1 is weapon_2, which gives 1, 2, 3; that of weapon_g_3 is
    // weapon_4, which gives 3, 4, 5. With cloth_g_2 and cloth_g_1 both present the higher one sets
    // the range, while the category keeps the place where it was first seen. The energy_1 and
    // weapon_gd_1 that weapon_g_1 also makes don't count towards its best item.
    const Case cases[] = {
        {"the scrap pile makes up to weapon_2", {"weapon_g_1", "", "food_3"}, {}, {"weapon_1", "weapon_2", "weapon_3"}},
        {"the armoury outranks the scrap pile",
         {"weapon_g_1", "weapon_g_3", "weapon_g_1"},
         {},
         {"weapon_3", "weapon_4", "weapon_5"}},
        {"the backpack counts, after the board",
         {"weapon_g_2"},
         {"food_g_1"},
         {"weapon_2", "weapon_3", "weapon_4", "food_1", "food_2", "food_3"}},
        {"each category once, in the order first seen",
         {"cloth_g_2", "weapon_g_1", "cloth_g_1"},
         {},
         {"cloth_2", "cloth_3", "cloth_4", "weapon_1", "weapon_2", "weapon_3"}},
        {"a locked generator is not the player's yet", {"weapon_g_3*", "weapon_g_1"}, {}, {"weapon_1", "weapon_2", "weapon_3"}},
        {"resource generators sell nothing", {"energy_g_1", "experience_g_1", "ammunition_g_1"}, {}, {}},
        {"parts are no generators", {"weapon_gd_3", "food_4"}, {}, {}},
        {"an empty board", {"", ""}, {}, {}},
    };
    for (const Case& c : cases) {
        // Board only adds to the backpack, so without fresh progress food_g_1 would carry over
        // into the later cases.
        SetUp();
        Board(c.board, c.backpack);
        Shop::ItemsForSellProvider provider(*storage, StaticData(), random);
        EXPECT_EQ(Ids(provider.Candidates()), c.candidates) << c.name;
    }
}

TEST_F(EdgeGenerators, TheRangeStaysInsideTheChain) {
    // Here c is 1 and there is no item 0, so the range loses its lower end. For weapon_g_3 below,
    // c is 9 and nothing follows it, so the upper end goes.
    Board({"weapon_g_1"});
    Shop::ItemsForSellProvider low(*storage, StaticData(), random);
    EXPECT_EQ(Ids(low.Candidates()), (std::vector<std::string>{"weapon_1", "weapon_2"})) << "best item 1: items 1 and 2";
    Board({"weapon_g_3"});
    Shop::ItemsForSellProvider top(*storage, StaticData(), random);
    EXPECT_EQ(Ids(top.Candidates()), (std::vector<std::string>{"weapon_8", "weapon_9"})) << "the chain's last: 8 and 9";
}

// Two candidates doubled to four, then eight: six draws without putting back must repeat.
TEST_F(EdgeGenerators, FewCandidatesAreDoubledSoOffersRepeat) {
    Board({"weapon_g_1"});
    Shop::ItemsForSellProvider provider(*storage, StaticData(), random);
    std::vector<Core::ItemAmount> offers = provider.GetAmounts(6);
    ASSERT_EQ(offers.size(), 6u);
    std::map<std::string, int> drawn;
    for (const auto& offer : offers) {
        EXPECT_EQ(offer.Amount(), Shop::ItemsForSellProvider::EachItemAmount);
        ++drawn[Core::ItemDataExtension::ID(offer.ItemData())];
    }
    // Holds for any seed: one item has four entries at most, so six draws take at least two of the
    // other.
    EXPECT_EQ(drawn.size(), 2u);
    for (const auto& [id, count] : drawn) EXPECT_LE(count, 4) << id << ": eight entries, four of each";
}

TEST_F(ShopRules, DrawingWithoutAGeneratorFailsByName) {
    Board({"food_3"});
    Shop::ItemsForSellProvider provider(*storage, StaticData(), random);
    try {
        // food_3 is no generator, so there are no candidates, and the call must throw instead of
        // returning a short list.
        provider.Get(6);
        FAIL() << "expected NoGeneratorsError";
    } catch (const Shop::NoGeneratorsError& error) {
        EXPECT_STREQ(error.what(), "Any generators found");
    }
}

// Six candidates drawn six times: each exactly once, whatever the seed.
TEST_F(ShopRules, EnoughCandidatesAreEachDrawnOnce) {
    // weapon_g_2 gives weapon_2 to weapon_4 and food_g_1 gives food_1 to food_3: six candidates
    // for six draws, so nothing is doubled.
    Board({"weapon_g_2"}, {"food_g_1"});
    Shop::ItemsForSellProvider provider(*storage, StaticData(), random);
    std::vector<std::string> drawn = Ids(provider.Get(6));
    // The order of the draw depends on the random, so the names are sorted before they are
    // compared.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"food_1", "food_2", "food_3", "weapon_2", "weapon_3", "weapon_4"}));
}

TEST_F(ShopRules, FirstLookDrawsSixOffersOfFiveAndSavesThem) {
    Board({"weapon_g_1", ""});
    auto mediator = Mediator();
    // One generator gives three candidates, doubled once to six, which is just enough for six
    // offers.
    std::vector<Core::ItemAmount> offers = mediator->CurrentSavedItems();
    ASSERT_EQ(offers.size(), 6u);
    for (const auto& offer : offers) EXPECT_EQ(offer.Amount(), 5);
    // Compared with the store and not the live progress, to show that the draw was saved.
    EXPECT_EQ(SavedShop().ItemsForSellContainer.Items(), offers);
    EXPECT_EQ(SavedShop().LastRefreshTime, static_cast<std::int64_t>(Morning));
    EXPECT_EQ(mediator->CurrentSavedItems(), offers) << "the saved offers are kept";
}

// Renewed at the first look after local midnight, never twice on one day.
TEST_F(ShopRules, OffersRenewOnceADayAtLocalMidnight) {
    struct Case {
        const char* name;
        double refreshedAt;
        bool renewed;
    };
    // The limit is strict: a refresh at midnight itself belongs to today, one a second earlier to
    // yesterday. A time of 0 means no refresh yet and is renewed like an old one.
    const Case cases[] = {
        {"earlier today", Morning - 3600, false},
        {"at midnight itself", Midnight, false},
        {"a second before midnight", Midnight - 1, true},
        {"last week", Midnight - 7 * 86400, true},
        {"never", 0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Board({"weapon_g_2", ""});
        // The sold-out slot 1 tells kept offers from renewed ones, since a new draw sets each
        // amount to 5.
        SavedOffers({{"weapon_1", 2}, {"weapon_1", 0}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 1}},
                    c.refreshedAt);
        // Building the mediator is enough to renew; the offers have not been asked for yet.
        auto mediator = Mediator();
        // A renewal stamps the clock's time, which is Morning, and no case starts from that value.
        bool renewed = Shop().LastRefreshTime == static_cast<std::int64_t>(Morning);
        EXPECT_EQ(renewed, c.renewed) << c.name;
        if (c.renewed) {
            for (const auto& offer : Shop().ItemsForSellContainer.Items()) EXPECT_EQ(offer.Amount(), 5) << c.name;
            EXPECT_EQ(SavedShop(), Shop()) << c.name;
        } else {
            EXPECT_EQ(Shop().ItemsForSellContainer.GetByIndex(1).Amount(), 0) << c.name;
        }
    }
}

TEST_F(ShopRules, StartOfDayIsLocalMidnight) {
    EXPECT_EQ(Shop::ItemsForSellMediator::StartOfDay(Morning), static_cast<std::int64_t>(Midnight));
    EXPECT_EQ(Shop::ItemsForSellMediator::StartOfDay(Midnight), static_cast<std::int64_t>(Midnight));
    // Half a second before midnight still belongs to the day before, so the fraction must not be
    // rounded up: the result is 86400 seconds below Midnight.
    EXPECT_EQ(Shop::ItemsForSellMediator::StartOfDay(Midnight - 0.5), static_cast<std::int64_t>(Midnight) - 86400);
    EXPECT_EQ(Shop::ItemsForSellMediator::StartOfDay(0), 0);
}

TEST_F(ShopRules, WhatAnOfferCanBeBoughtWith) {
    using Shop::BuyItemResult;
    // weapon_3 costs 28 bullets; slot 6 is the advertisement's.
    struct Case {
        const char* name;
        int bullets;
        int amount;
        // Counted from zero, so the advertisement's slot is 5 here.
        int slot;
        bool freeCell;
        BuyItemResult status;
    };
    // 28 and 27 bullets lie on either side of the limit: spending the last bullet is allowed.
    const Case cases[] = {
        {"bullets exactly the price", 28, 5, 0, true, BuyItemResult::CanBuy},
        {"one bullet short", 27, 5, 0, true, BuyItemResult::NotEnoughCurrency},
        {"no cell free", 100, 5, 0, false, BuyItemResult::NoSpace},
        {"sold out beats everything", 100, 0, 0, true, BuyItemResult::NoItemsLeft},
        {"the advertisement's slot needs no bullets", 0, 5, 5, true, BuyItemResult::CanBuy},
        {"the advertisement's slot still needs a cell", 0, 5, 5, false, BuyItemResult::NoSpace},
        {"the advertisement's slot sells out too", 0, 0, 5, true, BuyItemResult::NoItemsLeft},
    };
    for (const Case& c : cases) {
        SetUp();
        Board(c.freeCell ? std::vector<std::string>{"weapon_g_1", ""} : std::vector<std::string>{"weapon_g_1", "food_1"});
        SetBullets(c.bullets);
        // Six equal offers, of which only the slot under test gets the amount of the case.
        std::vector<std::pair<std::string, int>> offers(6, {"weapon_3", 5});
        offers[static_cast<std::size_t>(c.slot)].second = c.amount;
        // Dated now, so the mediator keeps them; offers from an earlier day would be redrawn and
        // the amount of the case lost.
        SavedOffers(offers, Morning);
        EXPECT_EQ(Mediator()->DefineCanBuyStatus(c.slot), c.status) << c.name;
    }
}

TEST_F(ShopRules, BuyingAnOfferPaysGivesTheItemAndCountsDown) {
    Board({"weapon_g_1", "", "food_1"});
    SetBullets(30);
    SavedOffers({{"weapon_3", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_2", 5}}, Morning);
    auto mediator = Mediator();
    EXPECT_EQ(mediator->ItemConfig(0).CostBuyBullets(), 28);
    // 30 bullets less the price of 28 leaves 2, and the amount on offer goes from 5 to 4.
    EXPECT_EQ(mediator->TryBuy(0), Shop::PurchaseOutcome::OnBoard);
    EXPECT_EQ(resources->Value<Services::BulletsProgress>(), 2);
    EXPECT_EQ(SavedShop().ItemsForSellContainer.GetByIndex(0).Amount(), 4);
    // Read from the store, to show that the board was saved with the purchase. Cell 1 is the ""
    // entry given to Board.
    Data::GameStateProgress saved = Engine::FromJson<Data::GameStateProgress>(store.GetString("GameStateProgress"));
    EXPECT_EQ(saved.BoardState.CellsData().at(1).ItemData(), Id("weapon_3")) << "the one free cell";

    // A refusal must leave the bullets and the amount as they were, so both are checked again.
    EXPECT_EQ(mediator->TryBuy(0), Shop::PurchaseOutcome::Refused) << "no cell and too few bullets";
    EXPECT_EQ(resources->Value<Services::BulletsProgress>(), 2);
    EXPECT_EQ(SavedShop().ItemsForSellContainer.GetByIndex(0).Amount(), 4);
}

// An advertisement already watched is not taken back by a board that filled up meanwhile:
// the item waits in the gift box. A bullet offer on a full board is refused and costs nothing.
TEST_F(ShopRules, TheAdvertisementOfferOnAFullBoardGoesToTheGiftBox) {
    Board({"weapon_g_1", "food_1"});
    SetBullets(100);
    SavedOffers({{"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_2", 5}}, Morning);
    auto mediator = Mediator();
    // 100 bullets would be enough, but no cell is free, so nothing may be paid.
    EXPECT_EQ(mediator->TryBuy(0), Shop::PurchaseOutcome::Refused);
    EXPECT_EQ(resources->Value<Services::BulletsProgress>(), 100);

    // The same full board, yet this slot succeeds: the item goes to the gift box and the offer
    // still counts down from 5 to 4.
    EXPECT_EQ(mediator->TryBuy(5), Shop::PurchaseOutcome::InGift);
    EXPECT_EQ(State().Gift.Items(), (std::vector<Core::ItemData>{Id("weapon_2")}));
    EXPECT_EQ(SavedShop().ItemsForSellContainer.GetByIndex(5).Amount(), 4);
    EXPECT_EQ(resources->Value<Services::BulletsProgress>(), 100) << "the advertisement's slot costs nothing";
}

// Without a generator there is nothing to draw: the mediator still comes up, yesterday's
// offers stay for sale, and only a first look with nothing saved fails.
TEST_F(ShopRules, WithoutAGeneratorTheSavedOffersStay) {
    Board({"food_1", ""});
    // A minute before midnight, so a renewal is due when the mediator is built and finds no
    // generator to draw from.
    SavedOffers({{"weapon_1", 3}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_1", 5}, {"weapon_2", 5}},
                Midnight - 60);
    std::vector<std::string> warnings;
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& text) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(text);
    });
    auto mediator = Mediator();
    // The sink writes to the local list, so it is removed as soon as the mediator is built.
    Engine::Log::SetSink(nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(mediator->CurrentSavedItems().at(0).Amount(), 3);
    // The time of the last refresh stays too, so the failed renewal doesn't count as today's.
    EXPECT_EQ(Shop().LastRefreshTime, static_cast<std::int64_t>(Midnight - 60));

    // Fresh progress holds no offers, so this time there is nothing to fall back on.
    SetUp();
    Board({"food_1"});
    EXPECT_THROW(Mediator()->CurrentSavedItems(), Shop::NoGeneratorsError);
}

TEST(ShopItemsTimer, TimeLeftReadsHoursAndMinutesOrMinutesAndSeconds) {
    // The form changes at 3600 seconds: 3599 reads 59m 59s and 3600 reads 1h 00m. Leftover seconds
    // are dropped, not rounded, so 3h 7m 59s still reads 3h 07m, and a negative time reads as
    // zero. Only the second number is padded to two digits.
    const std::pair<std::int64_t, const char*> cases[] = {{59 * 60 + 5, "59m 05s"},
                                                          {3 * 3600 + 7 * 60, "3h 07m"},
                                                          {3 * 3600 + 7 * 60 + 59, "3h 07m"},
                                                          {3600, "1h 00m"},
                                                          {3599, "59m 59s"},
                                                          {0, "0m 00s"},
                                                          {-5, "0m 00s"},
                                                          {23 * 3600 + 59 * 60 + 59, "23h 59m"}};
    for (const auto& [seconds, text] : cases) {
        // The result is a key with arguments, not finished text, so the test formats it to check
        // the chosen units and the padding together.
        auto shown = Shop::ShopItemsTimer::TimeLeft(seconds);
        // The English patterns of the two keys.
        std::string pattern = std::string(shown.Key) == "time_hours_minutes" ? "{0}h {1}m" : "{0}m {1}s";
        EXPECT_EQ(LocalizeService::StringExtension::Format(pattern, shown.Arguments), text) << seconds;
    }
}
