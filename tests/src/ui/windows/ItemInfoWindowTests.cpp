/*
 * Tests the item information window in two ways. The static rules for arrows and height are
 * checked with plain numbers. The window itself is opened in a running game for a standard item, a
 * generator and a generator detail, and its entries, texts, caches row and height are compared
 * with what that kind of item should show. See records an item as unlocked and must come before
 * Open, so that the entries are built with it known. The last test reaches the window through the
 * game screen instead.
 */
#include "core/info/InfoItemsGroup.h"
#include "core/info/ItemInfoLevel.h"
#include "data/progress/GameStateProgress.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/unlocked/IUnlockedItemsService.h"
#include "tests/src/ui/windows/GameWindowsSession.h"
#include "ui/windows/WindowItemInfo.h"

using Core::ItemData;
using Core::ItemType;
using UI::WindowItemInfo;
using WindowsTesting::GameWindowsSession;

namespace {

class ItemInfoWindow : public GameWindowsSession {
protected:
    // Runs one second after opening, then takes the window from the top of the stack, so the
    // reference is to the window on screen. The reference stays usable while that window is open.
    WindowItemInfo& Open(const ItemData& item) {
        Windows().OpenInHigherLayer<WindowItemInfo>(item);
        Run(1);
        auto* window = Topmost<WindowItemInfo>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // The background carries the window's height, so the reductions for short grids and for a
    // hidden caches row both show up here.
    static float Height(const WindowItemInfo& window) { return window.GetParts().Background->SizeDelta().y; }
    void See(const ItemData& item) {
        Infrastructure::GameContext::Current().Services().Single<Services::IUnlockedItemsService>()->CheckAndAddIfMax(item);
    }
};

} // namespace

TEST(ItemInfoWindowRules, ArrowsStopAtTheRowsEndAndAtTheLastEntry) {
    // An 11-item chain in 4 columns: no arrow on 4, 8 and 11.
    for (int p = 1; p <= 11; ++p) EXPECT_EQ(WindowItemInfo::ShowsArrow(p, 11, 4), p != 4 && p != 8 && p != 11) << p;
    // Entry 3 of 3 is not at the end of a 4-column row, yet it has no arrow because nothing
    // follows it. Entry 2 still points to entry 3.
    EXPECT_FALSE(WindowItemInfo::ShowsArrow(3, 3, 4));
    EXPECT_TRUE(WindowItemInfo::ShowsArrow(2, 3, 4));
}

TEST(ItemInfoWindowRules, ShortGridsShortenTheBackground) {
    struct Case {
        int entries;
        float reduction;
    };
    // With 4 columns the full height fits three rows, and each row fewer takes off 250. Five
    // entries make two rows, so 250; four make one row, so 500; nine already need the third row,
    // so 0.
    const Case cases[] = {{1, 500}, {3, 500}, {4, 500}, {5, 250}, {8, 250}, {9, 0}, {11, 0}, {12, 0}};
    for (const Case& c : cases) EXPECT_EQ(WindowItemInfo::HeightReduction(c.entries), c.reduction) << c.entries;
}

TEST_F(ItemInfoWindow, AStandardItemShowsItsChainWithTheUnseenLockedAndItsCachesWithInfoButtons) {
    Start();
    // Only number 3 is recorded, yet the entries 1 to 3 are expected as seen below: the highest
    // number reached covers the lower ones.
    See(ItemData(1, 3));
    WindowItemInfo& window = Open(ItemData(1, 2));
    EXPECT_EQ(window.GetParts().Title->String(), "Weapons");
    // The reference is read throughout the loop, so the window has to stay open until the entries
    // are checked.
    const auto& entries = window.Entries();
    ASSERT_EQ(entries.size(), 9u) << "the weapon chain";
    for (int i = 0; i < 9; ++i) {
        int number = i + 1;
        EXPECT_EQ(entries[i]->Item(), ItemData(1, number));
        EXPECT_EQ(entries[i]->Seen(), number <= 3) << number;
        EXPECT_EQ(entries[i]->Selected(), number == 2) << number;
        // In a chain of 9 over 4 columns, 4 and 8 end their rows and 9 is the last entry.
        EXPECT_EQ(entries[i]->ArrowShown(), number != 4 && number != 8 && number != 9) << number;
        // Not seen: the padlock and question mark take the picture's place.
        EXPECT_EQ(entries[i]->GetGameObject().Find("Unknown")->ActiveSelf(), number > 3) << number;
        EXPECT_EQ(entries[i]->GetGameObject().Find("Picture")->ActiveSelf(), number <= 3) << number;
    }
    EXPECT_TRUE(window.GetParts().SourceText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.GetParts().MayContainText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.GetParts().GeneratorsParent->ActiveSelf());
    EXPECT_EQ(Height(window), WindowItemInfo::PanelHeight) << "9 entries keep the height";
    // Three caches, each with its own info button, which opens one layer higher.
    EXPECT_TRUE(Visible("cache-info-3"));
    Tap("cache-info-1");
    auto* inner = Topmost<WindowItemInfo>();
    ASSERT_NE(inner, nullptr);
    // The first window stays open below the new one, so the two addresses can be compared.
    EXPECT_NE(inner, &window);
    EXPECT_EQ(inner->Item().ItemType(), ItemType::Generator);
}

TEST_F(ItemInfoWindow, AGeneratorShowsWhatItMayGiveWithoutArrowsOrNumbersAndOnlyItself) {
    Start();
    WindowItemInfo& window = Open(ItemData(ItemType::Generator, 1, 1, false));
    EXPECT_FALSE(window.GetParts().SourceText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.GetParts().MayContainText->GetGameObject().ActiveSelf());
    const auto& entries = window.Entries();
    ASSERT_FALSE(entries.empty());
    // Nothing was recorded with See in this test, so the entries count as seen because of the kind
    // of window, not because of progress.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(entries[i]->Seen());
        EXPECT_FALSE(entries[i]->Selected());
        EXPECT_FALSE(entries[i]->ArrowShown());
        EXPECT_FALSE(entries[i]->GetGameObject().Find("NumberContainer")->ActiveSelf());
        // Equal numbers may stand side by side, since items of different types can share a number.
        // Repeats of the same item are caught by the pairwise check that follows.
        if (i > 0) EXPECT_LE(entries[i - 1]->Item().Number(), entries[i]->Item().Number()) << "ordered by number";
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(entries[i]->Item(), entries[j]->Item()) << "each item once";
    }
    // The caches row is visible here, so only the missing grid rows shorten the window;
    // GeneratorsHeight is not taken off.
    EXPECT_EQ(Height(window), WindowItemInfo::PanelHeight - WindowItemInfo::HeightReduction(static_cast<int>(entries.size())));
    // Only this cache, and no info button on it.
    EXPECT_TRUE(window.GetParts().GeneratorsParent->ActiveSelf());
    EXPECT_EQ(window.GetParts().Generators->GetGameObject().ChildCount(), 1u);
    EXPECT_FALSE(window.GetParts().Generators->GetGameObject().Child(0)->Find("CacheInfo")->ActiveSelf());
}

TEST_F(ItemInfoWindow, ADetailShowsThePartsThenTheCachesWithoutTheCachesRow) {
    Start();
    // Only part 1 is recorded, so parts 2 and 3 must appear as not seen.
    See(ItemData(ItemType::GeneratorDetail, 2, 1, false));
    WindowItemInfo& window = Open(ItemData(ItemType::GeneratorDetail, 2, 1, false));
    EXPECT_EQ(window.GetParts().Title->String(), "Food");
    const auto& entries = window.Entries();
    ASSERT_EQ(entries.size(), 6u) << "3 parts and 3 caches of food";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->Item(), ItemData(ItemType::GeneratorDetail, 2, i + 1, false));
        EXPECT_EQ(entries[i]->Seen(), i == 0);
        EXPECT_EQ(entries[i]->Selected(), i == 0);
    }
    // The caches follow the three parts, so index 3 holds cache 1 and index 5 holds cache 3, hence
    // i - 2. They count as seen although the test never recorded them.
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(entries[i]->Item(), ItemData(ItemType::Generator, 2, i - 2, false));
        EXPECT_TRUE(entries[i]->Seen());
        EXPECT_FALSE(entries[i]->Selected());
    }
    // Arrows follow the position in the grid, not the kind of item. Index 2 is position 3 of 6 and
    // points on to a cache, index 3 is position 4 and ends the row, and index 5 is position 6, the
    // last.
    EXPECT_TRUE(entries[2]->ArrowShown());
    EXPECT_FALSE(entries[3]->ArrowShown()) << "the row's end";
    EXPECT_FALSE(entries[5]->ArrowShown()) << "the last entry";
    EXPECT_TRUE(window.GetParts().SourceText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.GetParts().GeneratorsParent->ActiveSelf());
    // Two parts add up: the caches row is hidden and gives up its whole height, and 6 entries fill
    // two rows, which takes off another 250.
    EXPECT_EQ(Height(window), WindowItemInfo::PanelHeight - WindowItemInfo::GeneratorsHeight - 250);
}

TEST_F(ItemInfoWindow, TheInfoPanelsButtonOpensTheSelectedItemsWindow) {
    Start();
    EXPECT_FALSE(Visible("item-info")) << "nothing selected yet";
    // A new player's board: the scrap pile (weapon cache 1) at cell 0 1.
    Play("tap cell 0 1\nwait 0.5\ntap @item-info\nwait 1\n");
    auto* window = Topmost<WindowItemInfo>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Item(), ItemData(ItemType::Generator, 1, 1, false));
    Tap("window-close");
    EXPECT_EQ(Windows().TopmostWindow(), nullptr);
}
