#include "src/core/board/BoardSession.h"

#include "core/info/InfoPanelController.h"
#include "core/info/InfoPanelItem.h"
#include "core/info/InfoPanelRechargeGenerator.h"
#include "core/info/ItemTexts.h"
#include "core/info/RechargeGeneratorButton.h"
#include "core/info/SellItemForBulletsButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "ui/hud/InfoPanelBuilder.h"

#include <map>
#include <utility>

using namespace Tests;

namespace {

class InfoPanel : public BoardSession {
protected:
    // Every level-1 cell in table order: the given items, locked cloth everywhere else.
    static Data::GameStateProgress Level1(const std::map<std::pair<int, int>, std::string>& items,
                                          std::vector<Core::CellGeneratorData> generators = {}) {
        return BoardSession::Level1(items, "cloth_1*", std::move(generators));
    }

    void SetBalances(int bullets, int crystals) {
        Data::ProgressResources resources;
        resources.Bullets = bullets;
        resources.Crystals = crystals;
        resources.LastTimeEnergyOut = static_cast<long long>(StartTime);
        store.SetString("ProgressResources", Engine::ToJson(resources));
    }

    Core::InfoPanelController& Controller() {
        Engine::GameObject* screen = GetBoard().GetGameObject().Parent();
        while (screen && !screen->Find("InfoPanel")) screen = screen->Parent();
        auto* controller = screen ? screen->Find("InfoPanel")->GetComponent<Core::InfoPanelController>() : nullptr;
        if (!controller) throw std::logic_error("no info panel");
        return *controller;
    }
    Core::InfoPanelItem& ItemPanel() { return Controller().ItemPanel(); }
    Core::InfoPanelRechargeGenerator& RechargePanel() { return Controller().ItemGeneratorPanel(); }
    bool Shows(Engine::GameObject& panel) { return Controller().CurrentPanel() == &panel && panel.ActiveInHierarchy(); }
    bool ShowsEmpty() { return Shows(Controller().EmptyPanel()); }
    bool ShowsItem() { return Shows(ItemPanel().GetGameObject()); }
    bool ShowsRecharge() { return Shows(RechargePanel().GetGameObject()); }

    int Bullets() { return Progress().GetProgress<Data::ProgressResources>().Bullets; }
    int Crystals() { return Progress().GetProgress<Data::ProgressResources>().Crystals; }
    Data::ProgressResources SavedBalances() { return Engine::FromJson<Data::ProgressResources>(SavedResources()); }

    static std::string Label(Engine::Component& button) {
        return button.GetGameObject().Find("Label")->GetComponent<Engine::Text>()->String();
    }
    // A real tap at the middle of an interface object.
    void TapObject(Engine::GameObject& object) {
        Engine::RectTransform::ApplyLayoutRecursive(Controller().GetGameObject());
        Engine::Vector2 point = Engine::RectTransform::Of(object).WorldRect().Center();
        Pointer(Engine::InputEvent::Type::PointerMove, point);
        Pointer(Engine::InputEvent::Type::PointerDown, point);
        session->RunFrames(1);
        Pointer(Engine::InputEvent::Type::PointerUp, point);
        session->RunFrames(1);
    }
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
    EXPECT_EQ(ItemPanel().Name().String(), "Weapon 3");
    EXPECT_EQ(ItemPanel().Description().String(), Core::ItemTexts::Description(Id("weapon_3")));
    ASSERT_TRUE(ItemPanel().SellButtonContainer().ActiveSelf());
    Core::SellItemForBulletsButton& sell = ItemPanel().SellButton();
    EXPECT_EQ(Label(sell), "Sell +4");

    TapObject(sell.GetGameObject());
    EXPECT_EQ(IdAt(1, 1), "");
    EXPECT_TRUE(CellSavedEmpty(1, 1));
    EXPECT_EQ(IdAt(2, 1), "weapon_1") << "only the shown item is sold";
    EXPECT_EQ(Bullets(), 54);
    EXPECT_EQ(SavedBalances().Bullets, 54);
    EXPECT_TRUE(ShowsEmpty());

    EXPECT_FALSE(sell.Execute());
    session->RunFrames(2);
    EXPECT_EQ(Bullets(), 54);
    EXPECT_EQ(IdAt(2, 1), "weapon_1");
}

// Locked items, generators, their parts and resources are never offered for sale, and a
// button handed one anyway refuses to sell it.
TEST_F(InfoPanel, OnlyUnlockedPlainItemsCanBeSold) {
    struct Case {
        std::string id;
        bool sellable;
    };
    const Case cases[] = {{"weapon_2", true}, {"weapon_2*", false}, {"weapon_gd_1", false}, {"energy_1", false},
                          {"ammunition_1", false}, {"weapon_g_1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SetBalances(50, 10);
        StartWith(Level1({{{1, 1}, c.id}}, c.id == "weapon_g_1" ? std::vector{Core::CellGeneratorData({1, 1}, {})}
                                                                 : std::vector<Core::CellGeneratorData>{}));
        Core::Item& item = *ItemAt(1, 1);
        Controller().OnItemSelected(item);
        ASSERT_TRUE(ShowsItem());
        EXPECT_EQ(ItemPanel().Name().String(), Core::ItemTexts::Name(item.ItemData()));
        EXPECT_EQ(ItemPanel().SellButtonContainer().ActiveSelf(), c.sellable);

        Core::SellItemForBulletsButton& sell = ItemPanel().SellButton();
        auto& storage = session->Context().Services().Require<Services::IResourcesStorageService>();
        sell.Setup(GetBoard(), item, storage, 7);
        EXPECT_EQ(sell.Execute(), c.sellable);
        session->RunFrames(1);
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
    Core::SellItemForBulletsButton& sell = ItemPanel().SellButton();
    EXPECT_EQ(Label(sell), "Sell +1");
    DragCell(2, 1, 1, 1);
    ASSERT_EQ(IdAt(1, 1), "weapon_2");
    ASSERT_TRUE(ShowsItem());
    EXPECT_EQ(ItemPanel().Name().String(), "Weapon 2");
    EXPECT_EQ(Label(sell), "Sell +2");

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
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, {Core::CellGeneratorData({0, 1}, {12, StartTime - 60})}));
    TapCell(0, 1);
    ASSERT_TRUE(ShowsRecharge());
    EXPECT_EQ(RechargePanel().TimeLeft().String(), "Ready in 4:00");
    Core::RechargeGeneratorButton& recharge = RechargePanel().RechargeButton();
    EXPECT_EQ(Label(recharge), "Recharge 3");
    EXPECT_TRUE(recharge.GetGameObject().GetComponent<Engine::Button>()->Interactable());

    TapObject(recharge.GetGameObject());
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(SavedBalances().Crystals, 0);
    EXPECT_FALSE(GeneratorAt(0, 1).NeedRecharge());
    EXPECT_EQ(SavedGameStateRecord().BoardState.GeneratorCells().at(0), Core::CellGeneratorData({0, 1}, {0, 0}));
    EXPECT_TRUE(ShowsItem());
    EXPECT_FALSE(ItemPanel().SellButtonContainer().ActiveSelf());

    EXPECT_FALSE(recharge.Execute());
    EXPECT_EQ(Crystals(), 0);
}

TEST_F(InfoPanel, TooFewCrystalsRechargeNothing) {
    SetBalances(50, 2);
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, {Core::CellGeneratorData({0, 1}, {12, StartTime})}));
    TapCell(0, 1);
    ASSERT_TRUE(ShowsRecharge());
    Core::RechargeGeneratorButton& recharge = RechargePanel().RechargeButton();
    EXPECT_FALSE(recharge.GetGameObject().GetComponent<Engine::Button>()->Interactable());
    TapObject(recharge.GetGameObject());
    EXPECT_FALSE(recharge.Execute());
    EXPECT_EQ(Crystals(), 2);
    EXPECT_TRUE(GeneratorAt(0, 1).NeedRecharge());
    EXPECT_TRUE(ShowsRecharge());
}

TEST_F(InfoPanel, AGeneratorThatRunsDryOrRechargesWhileShownSwitchesPanels) {
    SetBalances(50, 10);
    StartWith(Level1({{{0, 1}, "weapon_g_1"}, {{1, 1}, ""}}, {Core::CellGeneratorData({0, 1}, {11, 0})}));
    TapCell(0, 1);
    EXPECT_TRUE(ShowsItem());
    TapCell(0, 1);
    ASSERT_TRUE(GeneratorAt(0, 1).NeedRecharge());
    session->RunFrames(1);
    EXPECT_TRUE(ShowsRecharge());
    EXPECT_EQ(RechargePanel().TimeLeft().String(), "Ready in 5:00");

    clock.Advance(300);
    session->RunFrames(2);
    EXPECT_FALSE(GeneratorAt(0, 1).NeedRecharge());
    EXPECT_TRUE(ShowsItem());
    EXPECT_EQ(Crystals(), 10);
}

TEST(ItemTexts, NamesComeFromTheItemKeys) {
    const std::pair<const char*, const char*> names[] = {
        {"weapon_3", "Weapon 3"}, {"food_1", "Food 1"}, {"weapon_g_1", "Weapon Cache 1"}, {"cloth_gd_2", "Cloth Cache Part 2"},
        {"ammunition_2", "Ammunition 2"}};
    for (const auto& [id, name] : names) EXPECT_EQ(Core::ItemTexts::Name(Id(id)), name) << id;
    EXPECT_EQ(Core::ItemTexts::Name(Id("weapon_3*")), "Weapon 3") << "locked items share the texts";
    EXPECT_EQ(Core::ItemTexts::ByKey("weapon_3_name"), "Weapon 3");
    EXPECT_NE(Core::ItemTexts::Description(Id("weapon_g_1")), Core::ItemTexts::Description(Id("weapon_1")));
    for (const char* key : {"nonsense", "_name", "zebra_1_name", "weapon_x_desc"}) EXPECT_EQ(Core::ItemTexts::ByKey(key), key);
}

TEST(InfoPanelRechargeGenerator, TimeLeftIsRoundedUpToWholeSeconds) {
    const std::pair<float, const char*> cases[] = {
        {0, "0:00"}, {0.2f, "0:01"}, {59.5f, "1:00"}, {300, "5:00"}, {3661, "1:01:01"}, {-5, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Core::InfoPanelRechargeGenerator::TimeLeftText(seconds), text) << seconds;
}
