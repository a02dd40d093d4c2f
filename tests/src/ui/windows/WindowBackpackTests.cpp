/*
 * Plays the backpack window through a full session: a stored state is started, the window is
 * opened by a tap on its button, and each result is read back from the window, the live backpack
 * and the saved records. Bullets are set before the session starts, and time is run after a tap
 * wherever a window has to open or close. The last test needs no window: it builds the processor
 * over an in-memory store and checks the slot rules, prices and writes directly.
 */
#include "src/core/backpack/BackpackSession.h"

#include "core/backpack/BackpackProcessor.h"
#include "core/info/ItemInfoImage.h"
#include "engine/ui/Text.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "ui/windows/BackpackWindowBuyCellButton.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui/windows/WindowBackpack.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/IWindowsService.h"

using namespace Tests;

namespace {

// Adds to the session the ways to open the window and to read the texts the player sees.
class BackpackWindow : public BackpackSession {
protected:
    // Null when no window is open or the topmost one is of another type, so a test can tell the
    // shop from the backpack.
    UI::WindowBackpack* Window() {
        auto* windows = &session->Context().Services().Require<TovaneUIManagement::IWindowsService>();
        return dynamic_cast<UI::WindowBackpack*>(windows->TopmostWindow());
    }
    // The second of run time lets the opening animation end, since taps count only after it. It
    // throws because gtest's ASSERT macros cannot be used in a function that returns a value.
    UI::WindowBackpack& Open() {
        Tap(Target("backpack-window"));
        RunSeconds(1);
        UI::WindowBackpack* window = Window();
        if (!window) throw std::logic_error("the backpack window did not open");
        return *window;
    }
    // Call it only while there is a buy tile: BuyCellButton() is null in a window opened with all
    // slots bought.
    std::string Price(UI::WindowBackpack& window) {
        return window.BuyCellButton()->GetGameObject().Find("Price/Value")->GetComponent<Engine::Text>()->String();
    }
    std::string SlotsText(UI::WindowBackpack& window) {
        return window.GetGameObject().Find("Panel/Content/SlotsOpen")->GetComponent<Engine::Text>()->String();
    }
    // Climbs two parents above the board to reach the HUD. A missing counter gives an empty text,
    // so the comparison fails instead of the test crashing.
    std::string HudBullets() {
        Engine::GameObject* value = Screen().Board->GetGameObject().Parent()->Parent()->Find("HudBar/BulletsCounter/Value");
        return value ? value->GetComponent<Engine::Text>()->String() : "";
    }
    // A first-level state whose backpack holds the ids in the given order, with limit as the
    // number of open slots.
    static Data::GameStateProgress Stored(std::vector<std::string> ids, int limit = 3,
                                          const std::map<std::pair<int, int>, std::string>& board = {}) {
        std::vector<Core::FacadeItemData> items;
        for (const auto& id : ids) items.emplace_back(Id(id));
        return WithBackpack(Level1(board), items, limit);
    }
};

} // namespace

TEST_F(BackpackWindow, ShowsEveryOpenSlotWithItsItemAndThePriceOfTheNextSlot) {
    StartWith(Stored({"weapon_2", "cloth_1"}));
    UI::WindowBackpack& window = Open();
    EXPECT_EQ(window.SlotCount(), 3);
    ASSERT_EQ(window.PictureCount(), 2);
    // Pictures are indexed from 0 in strip order, while the tap targets count from 1: picture 1 is
    // "backpack-window-item-2".
    EXPECT_EQ(window.PictureAt(0)->Shown(), Id("weapon_2"));
    EXPECT_EQ(window.PictureAt(1)->Shown(), Id("cloth_1"));
    ASSERT_NE(window.BuyCellButton(), nullptr);
    EXPECT_EQ(Price(window), "20") << "the table's price of slot 4";
    EXPECT_EQ(SlotsText(window), "3 of 12 slots open");
    EXPECT_TRUE(Shown("buy-slot"));
    EXPECT_TRUE(Shown("backpack-window-item-2"));
}

TEST_F(BackpackWindow, ATapOnAnItemSendsItToTheBoardAndTheOtherPicturesKeepTheirTiles) {
    StartWith(Stored({"weapon_2", "cloth_1"}));
    UI::WindowBackpack& window = Open();
    // The tile is remembered, not the picture's index: cloth_1 moves from index 1 to index 0 but
    // must go on hanging in this tile.
    Engine::GameObject* secondTile = window.PictureAt(1)->GetGameObject().Parent();
    Tap(Target("backpack-window-item-1"));
    RunSeconds(0.5);

    // One tap has to move the item in three places: out of the strip, onto the board and out of
    // the saved backpack.
    EXPECT_EQ(StripIds(), (std::vector<std::string>{"cloth_1"}));
    ASSERT_EQ(GetBoard().Items().size(), 1u);
    EXPECT_EQ(GetBoard().Items()[0]->ItemData(), Id("weapon_2"));
    EXPECT_EQ(SavedBackpackIds(), (std::vector<std::string>{"cloth_1"}));
    ASSERT_EQ(window.PictureCount(), 1);
    EXPECT_EQ(window.PictureAt(0)->GetGameObject().Parent(), secondTile);
    EXPECT_FALSE(Shown("backpack-window-item-2")) << "the names follow the strip's again";

    // The next tap sends the item now first in the strip.
    Tap(Target("backpack-window-item-1"));
    RunSeconds(0.5);
    EXPECT_EQ(Backpack().Count(), 0);
    EXPECT_EQ(window.PictureCount(), 0);
}

TEST_F(BackpackWindow, WithAFullBoardATapPlaysTheNoSpaceEffectAndTheItemStays) {
    Data::GameStateProgress state = FullBoard();
    // A fresh backpack with three slots and one item replaces the one in the full-board state, so
    // the board alone is what stops the move.
    state.BackpackProgress = Data::BackpackProgress(3);
    state.BackpackProgress.Add(Core::FacadeItemData(Id("weapon_2")));
    StartWith(state);
    UI::WindowBackpack& window = Open();
    // Drops the sounds made while starting and opening, so that only those of the tap are counted.
    session->Context().State<Core::SoundJournal>().Clear();
    // The whole saved text is compared later, so a refused tap may not change the save in any
    // field.
    std::string before = SavedGameState();
    Tap(Target("backpack-window-item-1"));
    EXPECT_EQ(window.PictureCount(), 1);
    EXPECT_EQ(Backpack().Count(), 1);
    EXPECT_EQ(NoSpaceEffects(), 1);
    EXPECT_EQ(NoSpaceSounds(), 1);
    EXPECT_EQ(SavedGameState(), before);
}

TEST_F(BackpackWindow, BuyingASlotWithExactlyThePriceLeavesNoBulletsAndWritesTheLimitAtOnce) {
    // The edge case: 20 bullets against a price of 20 must be enough and leave 0.
    SetBullets(20);
    StartWith(Stored({"weapon_2"}));
    UI::WindowBackpack& window = Open();
    Tap(Target("buy-slot"));

    // No extra time is run after the tap, so the spent bullets and the new limit must already be
    // stored here.
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(HudBullets(), "0");
    EXPECT_EQ(Engine::FromJson<Data::ProgressResources>(SavedResources()).Bullets, 0);
    EXPECT_EQ(SavedGameStateRecord().BackpackProgress.Limit(), 4);
    EXPECT_EQ(Backpack().Limit(), 4);
    EXPECT_EQ(window.SlotCount(), 4);
    // Sibling indexes start at 0: the four slots take 0 to 3 and the buy tile takes 4.
    EXPECT_EQ(window.BuyCellButton()->GetGameObject().SiblingIndex(), 4) << "the buy tile stays last";
    EXPECT_EQ(Price(window), "40");
    EXPECT_EQ(SlotsText(window), "4 of 12 slots open");

    // Now 40 short of nothing: the next tap takes nothing.
    Tap(Target("buy-slot"));
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(SavedGameStateRecord().BackpackProgress.Limit(), 4);
}

TEST_F(BackpackWindow, BuyingTheLastSlotHidesTheBuyButton) {
    SetBullets(1000);
    // With 11 of 12 slots open the price is that of slot 12, so 1000 bullets less 500 leave 500.
    StartWith(Stored({}, 11));
    UI::WindowBackpack& window = Open();
    EXPECT_EQ(Price(window), "500");
    Tap(Target("buy-slot"));
    EXPECT_EQ(Bullets(), 500);
    EXPECT_EQ(window.SlotCount(), 12);
    // In the open window the tile is only switched off, so its pointer stays valid. A window
    // opened later builds no tile at all and returns null.
    EXPECT_FALSE(window.BuyCellButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown("buy-slot"));

    Tap(Target("window-close"));
    RunSeconds(1);
    UI::WindowBackpack& again = Open();
    EXPECT_EQ(again.BuyCellButton(), nullptr) << "no buy tile once every slot is open";
    EXPECT_EQ(again.SlotCount(), 12);
}

TEST_F(BackpackWindow, ShortOfBulletsTheShopOpensAtItsBulletPacksAndNothingIsTaken) {
    // One bullet below the price of 20, the other side of the exact-price case.
    SetBullets(19);
    StartWith(Stored({"weapon_2"}));
    UI::WindowBackpack& window = Open();
    Tap(Target("buy-slot"));
    RunSeconds(1);
    EXPECT_EQ(Bullets(), 19);
    EXPECT_EQ(SavedGameStateRecord().BackpackProgress.Limit(), 3);
    EXPECT_EQ(window.SlotCount(), 3);
    auto* windows = &session->Context().Services().Require<TovaneUIManagement::IWindowsService>();
    auto* shop = dynamic_cast<UI::WindowShop*>(windows->TopmostWindow());
    ASSERT_NE(shop, nullptr) << "never a dead button";
    EXPECT_EQ(shop->Reason(), UI::ShopOpenReason::Bullets);

    // Closing the shop leaves the backpack window as it was.
    Tap(Target("window-close"));
    RunSeconds(1);
    // Compares addresses: the same window object must still be there under the shop, not a rebuilt
    // one.
    EXPECT_EQ(Window(), &window);
}

TEST(BackpackProcessorRules, TheNextSlotsPriceComesFromTheTableAndThereIsNoneWhenEverySlotIsOpen) {
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    auto staticData = Services::StaticDataProvider::FromResources();
    Engine::MemoryKeyValueStore store;
    // The processor works on this progress and saves through saveLoad into store, so the checks
    // can read the written JSON straight from store.
    Services::PersistantProgressService progress{staticData};
    Services::SaveLoadService saveLoad{progress, store};
    Core::BackpackProcessor processor(progress, saveLoad, staticData);

    EXPECT_EQ(processor.BackpackProgress().Limit(), 3) << "a new player's open slots";
    EXPECT_EQ(processor.MaxLimit(), 12);
    EXPECT_EQ(processor.PriceUnlockNextCell(), 20);
    EXPECT_TRUE(processor.PlaceItemFromBoard(Core::FacadeItemData(Id("weapon_1"))));
    EXPECT_TRUE(processor.PlaceItemFromBoard(Core::FacadeItemData(Id("weapon_2"))));
    EXPECT_TRUE(processor.PlaceItemFromBoard(Core::FacadeItemData(Id("weapon_3"))));
    EXPECT_FALSE(processor.CanAdd());
    EXPECT_FALSE(processor.PlaceItemFromBoard(Core::FacadeItemData(Id("weapon_4")))) << "full";
    // Placing weapon_1, weapon_2 and weapon_3 gives the order 3, 2, 1. RemoveAt(1) then takes out
    // weapon_2, which brings weapon_1 to index 1 and leaves two items.
    EXPECT_EQ(processor.BackpackProgress().Items()[0].ItemData(), Id("weapon_3")) << "newest first";
    EXPECT_EQ(store.GetString("GameStateProgress"), "") << "storing writes nothing by itself";
    processor.RemoveAt(1);
    EXPECT_EQ(processor.BackpackProgress().Items()[1].ItemData(), Id("weapon_1"));
    EXPECT_THROW(processor.RemoveAt(5), std::out_of_range);

    // Nine steps, from 3 to 12, and no bullets are involved: the processor raises the limit
    // without asking for payment.
    for (int limit = 3; limit < 12; ++limit) processor.IncrementLimit();
    EXPECT_EQ(processor.BackpackProgress().Limit(), 12);
    EXPECT_EQ(Engine::FromJson<Data::GameStateProgress>(store.GetString("GameStateProgress")).BackpackProgress.Limit(), 12)
        << "a bought slot is written at once";
    EXPECT_FALSE(processor.CanIncrementLimit());
    // At the maximum another increment changes nothing and does not throw, unlike asking for the
    // price, which does.
    processor.IncrementLimit();
    EXPECT_EQ(processor.BackpackProgress().Limit(), 12);
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        processor.PriceUnlockNextCell();
        FAIL() << "no price past the last slot";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Backpack has max limit. Next cell can't be unlocked");
    }
}
