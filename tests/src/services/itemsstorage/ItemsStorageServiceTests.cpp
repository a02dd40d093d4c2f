/*
 * Tests where new items go and which highest items are remembered, using real services over a
 * store in memory. Items pass from the storage service to free board cells or the gift box, and
 * are reported to the unlocked items service on the way. Both services work on the same game state
 * progress, which the tests compare with its saved JSON.
 */
#include "data/items/ItemDataExtension.h"
#include "engine/device/StdRandom.h"
#include "engine/json/Json.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "services/itemsstorage/ItemsStorageService.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/unlocked/UnlockedItemsService.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include <gtest/gtest.h>

#include <set>

namespace {

Core::ItemData Id(const std::string& id) { return Core::ItemDataExtension::ToItemData(id); }

class ItemsStorage : public ::testing::Test {
protected:
    // Declared in order of dependence: each service takes references to members above it, so
    // moving one up would hand it something not yet constructed.
    Tests::FakeStaticDataProvider staticData;
    Engine::MemoryKeyValueStore store;
    Engine::StdRandom random{3};
    Services::PersistantProgressService progress{staticData};
    Services::SaveLoadService saveLoad{progress, store};
    Services::UnlockedItemsService unlocked{progress, saveLoad};
    Services::ItemsStorageService storage{progress, saveLoad, unlocked, random};

    Data::GameStateProgress& State() { return progress.GetProgress<Data::GameStateProgress>(); }
    // Replaces the whole board state. Positions left out of the list do not count as free cells,
    // so a test controls the free space by what it lists.
    void SavedBoard(std::vector<Core::CellData> cells) { State().BoardState = Data::BoardState({7, 7}, cells, {}); }
};

} // namespace

TEST_F(ItemsStorage, ItemsWithoutAFreeCellWaitInTheGiftBoxInOrder) {
    // Two of the three cells are free, so of four items the first two go on the board and the last
    // two into the gift box.
    SavedBoard({Core::CellData({0, 0}), Core::CellData({1, 0}, Id("food_1")), Core::CellData({2, 0})});
    int raised = 0;
    auto connection = storage.GiftProgressChanged.Subscribe([&] { ++raised; });
    std::vector<Core::ItemData> items{Id("weapon_1"), Id("weapon_2"), Id("cloth_3"), Id("food_4")};
    auto result = storage.AddItemsInRandomCellsOrGift(items);

    ASSERT_EQ(result.BoardItems.size(), 2u);
    // Collected in a set because the cells are picked at random: only the columns 0 and 2 are
    // certain, not which item gets which.
    std::set<int> columns;
    for (const auto& cell : result.BoardItems) columns.insert(cell.Coord().x);
    EXPECT_EQ(columns, (std::set<int>{0, 2})) << "never two items in one cell, never an occupied cell";
    EXPECT_EQ(result.BoardItems[0].ItemData(), items[0]);
    EXPECT_EQ(result.GiftItems, (std::vector<Core::ItemData>{items[2], items[3]}));
    // One notification for the whole call, though two items went into the box.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store.GetString("GameStateProgress"), Engine::ToJson(State()));
    EXPECT_EQ(unlocked.MaxInCategory(Core::ItemType::Standard, 2).Number(), 4) << "gift items are reported too";

    Core::ItemData taken;
    ASSERT_TRUE(storage.TryGetAndRemoveFirstItemFromGift(taken));
    EXPECT_EQ(taken, items[2]);
    ASSERT_TRUE(storage.TryGetAndRemoveFirstItemFromGift(taken));
    EXPECT_EQ(taken, items[3]);
    // Taking from an empty box returns false, resets the output to a default item and notifies
    // nobody. That leaves 3 notifications: one for adding and two for the successful takes.
    EXPECT_FALSE(storage.TryGetAndRemoveFirstItemFromGift(taken));
    EXPECT_EQ(taken, Core::ItemData());
    EXPECT_EQ(raised, 3);
}

// One generator is kept per chain, the highest. weapon_g_3 lies on both the board and in the
// backpack but is listed once, the locked cloth_g_3 gives way to the unlocked cloth_g_1, and
// energy_g_1 is not among the regular ones.
TEST_F(ItemsStorage, HighestGeneratorsOfTheBoardAndTheBackpack) {
    auto locked = Core::ItemDataExtension::With(Id("cloth_g_3"), true);
    SavedBoard({Core::CellData({0, 0}, Id("weapon_g_2")), Core::CellData({1, 0}, Id("weapon_g_3")),
                Core::CellData({2, 0}, Id("energy_g_1")), Core::CellData({3, 0}, locked),
                Core::CellData({4, 0}, Id("cloth_g_1"))});
    State().BackpackProgress.Add(Core::FacadeItemData(Id("weapon_g_3")));
    EXPECT_EQ(storage.BoardAndBackpackMaxRegularGenerators(), (std::vector<Core::ItemData>{Id("weapon_g_3"), Id("cloth_g_1")}));
    EXPECT_FALSE(storage.HasEmptyCellOnBoard());
    // The backpack does hold an item, but there is no free cell to put it in.
    EXPECT_FALSE(storage.CanTakeItemFromBackpack());
}

TEST(UnlockedItems, KeepsTheHighestOfEachChainWithItsLockFlag) {
    Tests::FakeStaticDataProvider staticData;
    Engine::MemoryKeyValueStore store;
    Services::PersistantProgressService progress{staticData};
    Services::SaveLoadService saveLoad{progress, store};
    Services::UnlockedItemsService unlocked{progress, saveLoad};

    // A chain with nothing seen yet answers with a default item.
    EXPECT_EQ(unlocked.MaxInCategory(Core::ItemType::Standard, 1), Core::ItemData());
    unlocked.CheckAndAddIfMax(Core::ItemDataExtension::With(Id("weapon_3"), true));
    // Lower than the weapon_3 already seen, so it must change neither the number nor the lock
    // flag.
    unlocked.CheckAndAddIfMax(Id("weapon_2"));
    EXPECT_EQ(unlocked.MaxInCategory(Core::ItemType::Standard, 1), Core::ItemDataExtension::With(Id("weapon_3"), true));
    unlocked.CheckAndAddIfMax(Id("weapon_4"));
    // Generators form a chain of their own, so this does not touch weapon_4. The stored list then
    // has two entries, as a new highest item replaces the old one instead of being appended.
    unlocked.CheckAndAddIfMax(Id("weapon_g_2"));
    EXPECT_EQ(unlocked.MaxInCategory(Core::ItemType::Standard, 1), Id("weapon_4"));
    EXPECT_EQ(progress.GetProgress<Data::GameStateProgress>().MaxSeenItemNumbersStorage.Items(),
              (std::vector<Core::ItemData>{Id("weapon_4"), Id("weapon_g_2")}));
    EXPECT_EQ(unlocked.AllSeenMaxGenerators(), (std::vector<Core::ItemData>{Id("weapon_g_2")}));
    EXPECT_EQ(store.GetString("GameStateProgress"), Engine::ToJson(progress.GetProgress<Data::GameStateProgress>()));
}
