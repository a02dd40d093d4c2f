/*
 * Drives the item information panel through a running board session: items are tapped, sold,
 * merged, recharged or removed, and the panel must switch between its hint, item and recharge
 * views to match. A typical test seeds balances and a level into the store, starts the session,
 * sends pointer events and then compares the panel with both the live progress and the saved
 * record. Seeding comes before the start, because the session begins from what the store holds.
 * Two tests at the end need no session and check the item texts and the countdown format directly.
 */
#include "src/core/board/BoardSession.h"

#include "core/info/InfoPanelController.h"
#include "core/info/InfoPanelItem.h"
#include "core/info/InfoPanelRechargeGenerator.h"
#include "core/info/ItemTexts.h"
#include "core/info/RechargeGeneratorButton.h"
#include "core/info/SellItemForBulletsButton.h"
#include "core/movement/ItemSelection.h"
#include "core/movement/ItemsSelectionController.h"
#include "engine/script/ScriptTargets.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/LocalizationService.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "ui/hud/InfoPanelBuilder.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/IWindowsService.h"

#include <map>
#include <utility>

using namespace Tests;

namespace {

// Adds panel lookups and balance helpers to the board session. The panel is looked up again on
// each call, so the helpers keep working when a test starts another session.
class InfoPanel : public BoardSession {
protected:
    // Every level-1 cell in table order: the given items, locked cloth everywhere else.
    static Data::GameStateProgress Level1(const std::map<std::pair<int, int>, std::string>& items,
                                          std::vector<Core::CellGeneratorData> generators = {}) {
        return BoardSession::Level1(items, "cloth_1*", std::move(generators));
    }

    // Writes straight to the store, not to the running game, so tests call it before StartWith.
    // Resource fields not set here keep their defaults.
    void SetBalances(int bullets, int crystals) {
        Data::ProgressResources resources;
        resources.Bullets = bullets;
        resources.Crystals = crystals;
        resources.LastTimeEnergyOut = static_cast<long long>(StartTime);
        store.SetString("ProgressResources", Engine::ToJson(resources));
    }

    // Climbs from the board's parent until an ancestor can find "InfoPanel", so it does not depend
    // on how deep the board sits in the screen. It throws when there is none, which gives a
    // readable failure instead of a null dereference.
    Core::InfoPanelController& Controller() {
        Engine::GameObject* screen = GetBoard().GetGameObject().Parent();
        while (screen && !screen->Find("InfoPanel")) screen = screen->Parent();
        auto* controller = screen ? screen->Find("InfoPanel")->GetComponent<Core::InfoPanelController>() : nullptr;
        if (!controller) throw std::logic_error("no info panel");
        return *controller;
    }
    Core::InfoPanelItem& ItemPanel() { return Controller().ItemPanel(); }
    Core::InfoPanelRechargeGenerator& RechargePanel() { return Controller().ItemGeneratorPanel(); }
    // Both conditions count: the controller must regard the panel as current, and no inactive
    // parent may hide it.
    bool Shows(Engine::GameObject& panel) { return Controller().CurrentPanel() == &panel && panel.ActiveInHierarchy(); }
    bool ShowsEmpty() { return Shows(Controller().EmptyPanel()); }
    bool ShowsItem() { return Shows(ItemPanel().GetGameObject()); }
    bool ShowsRecharge() { return Shows(RechargePanel().GetGameObject()); }

    int Bullets() { return Progress().GetProgress<Data::ProgressResources>().Bullets; }
    const Services::IStaticDataProvider& Tables() {
        return session->Context().Services().Require<Services::IStaticDataProvider>();
    }
    const LocalizeService::ILocalizationService& Texts() {
        return session->Context().Services().Require<LocalizeService::ILocalizationService>();
    }
    int Crystals() { return Progress().GetProgress<Data::ProgressResources>().Crystals; }
    // Decoded from the store, unlike Bullets and Crystals, which read the live progress. Checking
    // both catches a change that was made but not saved.
    Data::ProgressResources SavedBalances() { return Engine::FromJson<Data::ProgressResources>(SavedResources()); }

    // Expects a child named "Label" with a text on it; neither lookup is checked for null.
    static std::string Label(Engine::Component& button) {
        return button.GetGameObject().Find("Label")->GetComponent<Engine::Text>()->String();
    }
    // A real tap at the middle of an interface object.
    void TapObject(Engine::GameObject& object) {
        // The layout is applied first because a panel that has just switched may not have its
        // final rectangles yet, and the tap point is computed from them.
        Engine::RectTransform::ApplyLayoutRecursive(Controller().GetGameObject());
        Engine::Vector2 point = Engine::RectTransform::Of(object).WorldRect().Center();
        Pointer(Engine::InputEvent::Type::PointerMove, point);
        Pointer(Engine::InputEvent::Type::PointerDown, point);
        // A frame runs between press and release so that the game handles them as separate steps.
        session->RunFrames(1);
        Pointer(Engine::InputEvent::Type::PointerUp, point);
        session->RunFrames(1);
    }
    // An item number of 0 marks an empty cell. A cell missing from the save gives false, so a lost
    // cell does not pass for an emptied one.
    bool CellSavedEmpty(int x, int y) {
        Data::GameStateProgress saved = SavedGameStateRecord();
        for (const auto& cell : saved.BoardState.CellsData())
            if (cell.Coord() == Core::Vector2Int{x, y}) return cell.ItemData().Number() == 0;
        return false;
    }
};

} // namespace

TEST_F(InfoPanel, NothingSelectedShowsTheHint) {
    Start();
    EXPECT_TRUE(ShowsEmpty());
    // ActiveSelf shows that these panels are switched off themselves, not just hidden by a parent.
    EXPECT_FALSE(ItemPanel().GetGameObject().ActiveSelf());
    EXPECT_FALSE(RechargePanel().GetGameObject().ActiveSelf());
    EXPECT_EQ(Controller().EmptyPanel().GetComponent<Engine::Text>()->String(), "Tap an item to see what it is");
}

// Tap the item, tap Sell: the item leaves the board and the saved board, its price goes to
// bullets once, and the hint comes back. A second press finds nothing to sell.
TEST_F(InfoPanel, SellingAPlainItemPaysItsPriceOnce) {
    SetBalances(50, 10);
    StartWith(Level1({{{1, 1}, "weapon_3"}, {{2, 1}, "weapon_1"}}));
    TapCell(1, 1);
    ASSERT_TRUE(ShowsItem());
    EXPECT_EQ(ItemPanel().Name().String(), "Kitchen Knife") << "the item table's name";
    EXPECT_EQ(ItemPanel().Description().String(), Core::ItemTexts(Tables(), Texts()).Description(Id("weapon_3")));
    ASSERT_TRUE(ItemPanel().SellButtonContainer().ActiveSelf());
    Core::SellItemForBulletsButton& sell = ItemPanel().SellButton();
    // The 4 on the label is the amount that must arrive: 50 bullets become 54 below, live and
    // saved.
    EXPECT_EQ(Label(sell), "Sell +4");

    TapObject(sell.GetGameObject());
    EXPECT_EQ(IdAt(1, 1), "");
    EXPECT_TRUE(CellSavedEmpty(1, 1));
    EXPECT_EQ(IdAt(2, 1), "weapon_1") << "only the shown item is sold";
    EXPECT_EQ(Bullets(), 54);
    EXPECT_EQ(SavedBalances().Bullets, 54);
    EXPECT_TRUE(ShowsEmpty());

    // Pressed through code because the button is no longer on show; it must report failure and
    // leave the neighbouring weapon_1 alone.
    EXPECT_FALSE(sell.Execute());
    session->RunFrames(2);
    EXPECT_EQ(Bullets(), 54);
    EXPECT_EQ(IdAt(2, 1), "weapon_1");
}

// Two food_1 merged and the food_2 sold at once, before the merge has played out: neither
// food_1 stays behind, drawn or selectable, and the board agrees with the save at every step.
TEST_F(InfoPanel, SellingAMergeResultAtOnceLeavesNothingBehind) {
    StartWith(Level1({{{1, 1}, "food_1"}, {{2, 1}, "food_1"}}));
    DragCell(1, 1, 2, 1, 0);
    ASSERT_EQ(IdAt(2, 1), "food_2");
    ASSERT_TRUE(ShowsItem()) << "the merge selects its result";
    TapTarget("sell");
    EXPECT_EQ(IdAt(2, 1), "");
    EXPECT_TRUE(CellSavedEmpty(2, 1));
    // Gives the merge and the sale time to finish, so that anything they leave behind is there to
    // be counted.
    RunSeconds(1);

    // Counts the item objects under the board and compares them with the occupied cells. An object
    // that has left the grid but was never removed would make the first number larger.
    std::size_t itemObjects = 0;
    const Engine::GameObject& board = GetBoard().GetGameObject();
    for (std::size_t i = 0; i < board.ChildCount(); ++i)
        if (board.Child(i)->GetComponent<Core::Item>()) ++itemObjects;
    EXPECT_EQ(itemObjects, GetBoard().Grid().OccupiedCells().size()) << "every item object stands in the grid";
    // Taps both the cell where the merge ended and the one the dragged food came from.
    TapCell(2, 1);
    TapCell(1, 1);
    EXPECT_TRUE(ShowsEmpty()) << "nothing is left to select where the food stood";
}

// A press shows the pressed item at once, before the finger lifts, a locked one too; what
// is selected stays selected.
TEST_F(InfoPanel, APressShowsTheItemAtOnceLockedOnesToo) {
    StartWith(Level1({{{1, 1}, "weapon_3"}, {{2, 1}, "cloth_1*"}, {{3, 0}, "food_2"}}));
    TapCell(1, 1);
    ASSERT_TRUE(ShowsItem());
    ASSERT_EQ(Controller().ShownItem(), ItemAt(1, 1));
    Core::ItemSelection* selected = GetBoard().SelectionController().CurrentSelected();
    ASSERT_NE(selected, nullptr);

    // The first pressed item is locked and the second is free. In both cases the panel changes on
    // the press while the selection waits for the release.
    for (Core::Vector2Int pressed : {Core::Vector2Int{2, 1}, Core::Vector2Int{3, 0}}) {
        SCOPED_TRACE(Core::BoardGrid::CoordText(pressed));
        Engine::Vector2 point = UI::GameScreenBuilder::CellCenter(pressed);
        Pointer(Engine::InputEvent::Type::PointerMove, point);
        Pointer(Engine::InputEvent::Type::PointerDown, point);
        session->RunFrames(1);
        EXPECT_TRUE(ShowsItem());
        EXPECT_EQ(Controller().ShownItem(), GetBoard().ItemAt(pressed)) << "shown while still pressed";
        EXPECT_EQ(GetBoard().SelectionController().CurrentSelected(), selected) << "the press selects nothing";
        Pointer(Engine::InputEvent::Type::PointerUp, point);
        session->RunFrames(1);
        // The release may change the selection, so the next round compares against the selection
        // as it stands now.
        selected = GetBoard().SelectionController().CurrentSelected();
    }
}

// Locked items, generators, their parts and resources are never offered for sale, and a
// button handed one anyway refuses to sell it.
TEST_F(InfoPanel, OnlyUnlockedPlainItemsCanBeSold) {
    struct Case {
        std::string id;
        bool sellable;
    };
    // The star marks a locked item, so weapon_2 and "weapon_2*" differ only in the lock.
    const Case cases[] = {{"weapon_2", true},  {"weapon_2*", false},    {"weapon_gd_1", false},
                          {"energy_1", false}, {"ammunition_1", false}, {"weapon_g_1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SetBalances(50, 10);
        // Each case starts a new session. The generator also needs a generator record for its
        // cell, which the other items go without.
        StartWith(Level1({{{1, 1}, c.id}}, c.id == "weapon_g_1" ? std::vector{Core::CellGeneratorData({1, 1}, {})}
                                                                : std::vector<Core::CellGeneratorData>{}));
        Core::Item& item = *ItemAt(1, 1);
        // Calls the controller directly, so the result does not depend on how a tap treats locked
        // items or generators.
        Controller().OnItemSelected(item);
        ASSERT_TRUE(ShowsItem());
        EXPECT_EQ(ItemPanel().Name().String(), Core::ItemTexts(Tables(), Texts()).Name(item.ItemData()));
        EXPECT_EQ(ItemPanel().SellButtonContainer().ActiveSelf(), c.sellable);

        Core::SellItemForBulletsButton& sell = ItemPanel().SellButton();
        auto& storage = session->Context().Services().Require<Services::IResourcesStorageService>();
        // Sets the button up by hand with a price of 7, passing over the panel's decision to hide
        // it. The button's own check must then refuse; for weapon_2 it pays, and 50 becomes 57.
        sell.Setup(GetBoard(), item, storage, 7);
        EXPECT_EQ(sell.Execute(), c.sellable);
        session->RunFrames(1);
        // IdAt gives the id without the star, so "weapon_2*" is compared as "weapon_2". Without a
        // star, find returns npos and substr keeps the whole id.
        EXPECT_EQ(IdAt(1, 1), c.sellable ? "" : c.id.substr(0, c.id.find('*')));
        EXPECT_EQ(Bullets(), c.sellable ? 57 : 50);
    }
}

// The shown item merges: the panel follows to the merged item and its price. The board
// then removes that item on its own: the panel hides and the button holds nothing, so a
// late press pays nothing.
TEST_F(InfoPanel, TheSellButtonFollowsTheBoard) {
    SetBalances(50, 10);
    StartWith(Level1({{{1, 1}, "weapon_1"}, {{2, 1}, "weapon_1"}, {{3, 1}, "weapon_5"}}));
    TapCell(1, 1);
    // The reference is kept through the whole test: the same button is set up again for the merged
    // item and later emptied.
    Core::SellItemForBulletsButton& sell = ItemPanel().SellButton();
    EXPECT_EQ(Label(sell), "Sell +1");
    // The other weapon_1 is dragged onto the shown one, so the result stands in the shown item's
    // cell.
    DragCell(2, 1, 1, 1);
    ASSERT_EQ(IdAt(1, 1), "weapon_2");
    ASSERT_TRUE(ShowsItem());
    EXPECT_EQ(ItemPanel().Name().String(), "Slingshot");
    EXPECT_EQ(Label(sell), "Sell +2");

    // Removes the item through the board and not through the button, so the panel has to learn of
    // it from the board.
    GetBoard().Destroy(*ItemAt(1, 1));
    EXPECT_TRUE(ShowsEmpty());
    EXPECT_FALSE(sell.IsSetUp());
    EXPECT_FALSE(sell.Execute());
    session->RunFrames(1);
    EXPECT_EQ(IdAt(3, 1), "weapon_5");
    EXPECT_EQ(Bullets(), 50);
}

// A discharged generator shows its time left and its crystal price; the exact price is
// enough, paid once, and the recharged generator is shown as an item again.
TEST_F(InfoPanel, RechargingForCrystalsTakesThePriceOnce) {
    SetBalances(50, 3);
    // The recharge began 60 seconds before the start. Of the full 300 seconds 240 are left, which
    // reads as 4:00.
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, {Core::CellGeneratorData({0, 1}, {12, StartTime - 60})}));
    TapCell(0, 1);
    ASSERT_TRUE(ShowsRecharge());
    EXPECT_EQ(RechargePanel().TimeLeft().String(), "Ready in 4:00");
    Core::RechargeGeneratorButton& recharge = RechargePanel().RechargeButton();
    // The price equals the whole balance of 3, so the payment must bring it to exactly 0.
    EXPECT_EQ(Label(recharge), "3");
    EXPECT_TRUE(recharge.GetGameObject().GetComponent<Engine::Button>()->Interactable());

    TapObject(recharge.GetGameObject());
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(SavedBalances().Crystals, 0);
    EXPECT_FALSE(GeneratorAt(0, 1).NeedRecharge());
    // The saved generator record is back to zeros, so a restart would not find it discharged
    // again.
    EXPECT_EQ(SavedGameStateRecord().BoardState.GeneratorCells().at(0), Core::CellGeneratorData({0, 1}, {0, 0}));
    EXPECT_TRUE(ShowsItem());
    EXPECT_FALSE(ItemPanel().SellButtonContainer().ActiveSelf());

    EXPECT_FALSE(recharge.Execute());
    EXPECT_EQ(Crystals(), 0);
}

// Too few crystals take nothing and lead to the shop's crystal packs instead.
TEST_F(InfoPanel, TooFewCrystalsRechargeNothingAndOpenTheShopAtTheCrystals) {
    // One crystal short of the price of 3.
    SetBalances(50, 2);
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, {Core::CellGeneratorData({0, 1}, {12, StartTime})}));
    TapCell(0, 1);
    ASSERT_TRUE(ShowsRecharge());
    Core::RechargeGeneratorButton& recharge = RechargePanel().RechargeButton();
    // The button stays pressable although the price cannot be paid, because the press is what
    // opens the shop.
    EXPECT_TRUE(recharge.GetGameObject().GetComponent<Engine::Button>()->Interactable());
    TapObject(recharge.GetGameObject());
    // The cast gives null both when no window is open and when another kind is on top; the
    // assertion below covers both.
    auto* shop = dynamic_cast<UI::WindowShop*>(
        Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>()->TopmostWindow());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Reason(), UI::ShopOpenReason::Crystals);
    EXPECT_EQ(Crystals(), 2);
    EXPECT_EQ(SavedBalances().Crystals, 2);
    EXPECT_TRUE(GeneratorAt(0, 1).NeedRecharge());
    EXPECT_TRUE(ShowsRecharge());
}

// For an advertisement: nothing until it was watched to the end, then the generator
// recharges and shows as an item again; no crystals needed.
TEST_F(InfoPanel, RechargingForAnAdvertisementWaitsForTheWholeAd) {
    SetBalances(50, 0);
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, {Core::CellGeneratorData({0, 1}, {12, StartTime})}));
    TapCell(0, 1);
    ASSERT_TRUE(ShowsRecharge());
    Engine::Button* ad = RechargePanel().AdButton();
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->GetGameObject().ActiveInHierarchy());
    TapObject(ad->GetGameObject());
    // After 3 seconds there is no close button yet; after 5.2 seconds in all there is one. The
    // recharge is expected only once that button has been tapped.
    RunSeconds(3);
    EXPECT_TRUE(GeneratorAt(0, 1).NeedRecharge()) << "the ad is still playing";
    EXPECT_FALSE(Engine::ScriptTargets::Find(session->App().GetWorld(), "ad-close"));
    RunSeconds(2.2);
    auto close = Engine::ScriptTargets::Find(session->App().GetWorld(), "ad-close");
    ASSERT_TRUE(close);
    TapObject(*close->object);
    RunSeconds(0.2);
    EXPECT_FALSE(GeneratorAt(0, 1).NeedRecharge());
    EXPECT_TRUE(ShowsItem());
    EXPECT_EQ(Crystals(), 0);
}

// Follows one generator from charged to empty and back while it stays selected. The first tap
// selects it and the second uses up its last charge, after which the recharge panel must replace
// the item panel without a new selection. When the waiting time is over the item panel returns by
// itself.
TEST_F(InfoPanel, AGeneratorThatRunsDryOrRechargesWhileShownSwitchesPanels) {
    SetBalances(50, 10);
    // The record starts at 11, one use before the 12 that the discharged generators above start
    // with. Cell {1, 1} is left empty because locked cloth fills the rest of the level, and the
    // generator needs a free cell for what it produces.
    StartWith(Level1({{{0, 1}, "weapon_g_1"}, {{1, 1}, ""}}, {Core::CellGeneratorData({0, 1}, {11, 0})}));
    TapCell(0, 1);
    EXPECT_TRUE(ShowsItem());
    TapCell(0, 1);
    ASSERT_TRUE(GeneratorAt(0, 1).NeedRecharge());
    session->RunFrames(1);
    EXPECT_TRUE(ShowsRecharge());
    EXPECT_EQ(RechargePanel().TimeLeft().String(), "Ready in 5:00");

    // Moves the clock by the full 300 seconds shown as 5:00; the frames after it let the game
    // notice.
    clock.Advance(300);
    session->RunFrames(2);
    EXPECT_FALSE(GeneratorAt(0, 1).NeedRecharge());
    EXPECT_TRUE(ShowsItem());
    // Waiting costs nothing, so the crystals are untouched.
    EXPECT_EQ(Crystals(), 10);
}

// Names are the keys "<ID>_name" (English from the tables' names); an item at the end of its
// chain never asks to be merged; another language names and describes in its own words.
TEST(ItemTexts, NamesComeFromTheTablesAndTheLastOfAChainMergesNoFurther) {
    // The resource root must be set before the tables and the language files are loaded from it.
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    auto tables = Services::StaticDataProvider::FromResources();
    Engine::MemoryKeyValueStore store;
    auto language = LocalizeService::LocalizationService::FromResources(store, {"English"});
    Core::ItemTexts texts(tables, *language);
    EXPECT_EQ(texts.NameKey(Id("weapon_2*")), "weapon_2_name");
    const std::pair<const char*, const char*> names[] = {
        {"weapon_1", "Sharpened Stick"}, {"weapon_2", "Slingshot"},    {"weapon_g_1", "Scrap Pile"},   {"weapon_gd_1", "Bolt"},
        {"experience_1", "Torn Note"},   {"weapon_9", "Flamethrower"}, {"experience_g_1", "Bookshelf"}};
    for (const auto& [id, name] : names) EXPECT_EQ(texts.Name(Id(id)), name) << id;
    EXPECT_EQ(texts.Name(Id("weapon_2*")), "Slingshot") << "locked items share the texts";

    // Descriptions are compared with this one instead of being spelled out. weapon_8 still has a
    // successor and shares it, while weapon_9 ends the chain and must differ.
    const std::string mergeAgain = texts.Description(Id("weapon_1"));
    EXPECT_EQ(texts.Description(Id("weapon_8")), mergeAgain);
    EXPECT_NE(texts.Description(Id("weapon_9")), mergeAgain) << "the last weapon merges no further";
    EXPECT_NE(texts.Description(Id("weapon_9")).find("no further"), std::string::npos);
    EXPECT_NE(texts.Description(Id("weapon_g_1")), mergeAgain);
    EXPECT_NE(texts.Description(Id("experience_1")), mergeAgain);

    // The language changes under the existing texts object, so it has to look its texts up anew
    // and not keep the English ones.
    language->SetLocalization("German");
    EXPECT_EQ(texts.Name(Id("weapon_g_1")), "Schrotthaufen");
    EXPECT_EQ(texts.Name(Id("food_1")), "Waldbeeren");
    EXPECT_NE(texts.Description(Id("weapon_1")), mergeAgain);
}

// Rounding up keeps "0:00" for when no time is left: 0.2 seconds gives "0:01" and 59.5 gives
// "1:00". Hours appear only when needed, as 3661 seconds is 1 hour, 1 minute and 1 second.
// Negative time is shown as zero.
TEST(InfoPanelRechargeGenerator, TimeLeftIsRoundedUpToWholeSeconds) {
    const std::pair<float, const char*> cases[] = {{0, "0:00"},   {0.2f, "0:01"},    {59.5f, "1:00"},
                                                   {300, "5:00"}, {3661, "1:01:01"}, {-5, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Core::InfoPanelRechargeGenerator::TimeLeftText(seconds), text) << seconds;
}
