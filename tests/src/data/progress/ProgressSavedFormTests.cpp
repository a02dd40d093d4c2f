/*
 * Pins the saved JSON of the player's progress records. New records are compared with literal
 * text, so a renamed, moved or dropped member fails at once. A game state filled by FullGameState
 * is written, read back and compared member by member, then as a whole, and written again to the
 * same text. The last tests show what reading tolerates and what makes it throw.
 */
#include "data/progress/GameStateProgress.h"
#include "data/progress/LocalDeviceSettings.h"
#include "data/progress/ProgressLevelUp.h"
#include "data/progress/ProgressResources.h"
#include "data/progress/ShopProgress.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::CellData;
using Core::CellGeneratorData;
using Core::FacadeItemData;
using Core::GeneratorProgress;
using Core::ItemAmount;
using Core::ItemData;
using Core::ItemType;
using Core::Vector2Int;
using Data::GameStateProgress;

// Fills the state with values unlike those of a new player, so that a member lost in writing or
// reading makes the comparison fail.
GameStateProgress FullGameState() {
    Tests::FakeStaticDataProvider staticData(2);
    GameStateProgress state = Services::NewPlayerProgressFactory::GameState(staticData);
    state.Level = 7;

    std::vector<CellData> cells;
    // Rows run in the outer loop, so a cell's index is y * 7 + x, and index 3 further down is the
    // cell (3, 0).
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            // Cells whose x + y divides by 3 are empty. For the others, (1, 0) gives category 2,
            // number 1, and (6, 1) gives category 1, number 2, locked, as is the rest of the last
            // column.
            ItemData item = (x + y) % 3 == 0 ? ItemData() : ItemData(ItemType::Standard, 1 + (x % 3), 1 + y, x == 6);
            cells.emplace_back(Vector2Int(x, y), item);
        }
    }
    // (3, 0) was left empty by the rule above; the generator placed here matches the first entry
    // of the generator list.
    cells[3] = CellData(Vector2Int(3, 0), ItemData(ItemType::Generator, 2, 1, false));
    // 0.1 + 0.2 is not the double nearest to 0.3 and needs 17 digits to be written without loss,
    // so shortened output would show.
    std::vector<CellGeneratorData> generators{
        CellGeneratorData(Vector2Int(3, 0), GeneratorProgress(4, 0.1 + 0.2)),
        CellGeneratorData(Vector2Int(5, 5), GeneratorProgress(0, 1712345678.987654321)),
    };
    state.BoardState = Data::BoardState(Vector2Int(7, 7), cells, generators);

    std::vector<Data::SingleItemTaskProgress> requirements{
        Data::SingleItemTaskProgress(ItemAmount(ItemData(1, 4), 2)),
        Data::SingleItemTaskProgress(ItemAmount(ItemData(3, 2), 1)),
    };
    // Set before the orders are built from this list, so the first order starts at 1 of 2.
    requirements[0].SetAmount(1);
    std::vector<Data::MultipleItemsTaskProgress> orders{
        Data::MultipleItemsTaskProgress("task_7_1", requirements),
        Data::MultipleItemsTaskProgress("task_7_2", std::vector<Data::SingleItemTaskProgress>{requirements[1]}),
    };
    // Completed without a single item collected, so the flag cannot be derived from the amounts
    // and has to be saved itself.
    orders[1].Complete();
    state.Tasks = Data::AllTasksProgress(orders);

    state.FirstItemAppearRewardsGiven.Add(ItemData(2, 5));
    state.MaxSeenItemNumbersStorage.Add(ItemData(1, 6));
    state.MaxSeenItemNumbersStorage.Add(ItemData(ItemType::GeneratorDetail, 3, 2, false));
    state.Gift.Add(ItemData(5, 1));
    state.Gift.Add(ItemData(5, 1));
    // 1e-7 brings a number with an exponent into the text.
    state.BackpackProgress.Add(FacadeItemData(ItemData(ItemType::Generator, 1, 2, false), GeneratorProgress(9, 1e-7)));
    state.BackpackProgress.Add(FacadeItemData(ItemData(2, 3)));
    // The provider was created with 2, so the saved limit is 3 and differs from a new player's.
    state.BackpackProgress.IncrementLimit();
    state.CurrentTutorialIndex = 12;
    state.GeneratorRechargeTutorialShown = true;
    state.SecondsInGame = 86399;
    return state;
}

TEST(ProgressSavedFormTest, NewTopLevelRecords) {
    // A new record does not start from zeros here, so these defaults also decide what a text
    // without the member gives.
    EXPECT_EQ(Engine::ToJson(Data::ProgressResources()), R"({"Energy":100,"Bullets":50,"Crystals":10,"LastTimeEnergyOut":0})");
    EXPECT_EQ(Engine::ToJson(Data::ProgressLevelUp()), R"({"Level":1,"Exp":0})");
    EXPECT_EQ(Engine::ToJson(Data::ShopProgress()), R"({"ItemsForSellContainer":{"_items":[]},"LastRefreshTime":0})");
    EXPECT_EQ(Engine::ToJson(Data::LocalDeviceSettings()),
              R"({"_isSound":true,"_isMusic":true,"_isHaptic":true,"_isSendPush":true})");
}

TEST(ProgressSavedFormTest, NewGameStateWritesEveryNestedRecordWithZeroValues) {
    // The 3 handed to the provider comes back as the backpack's _limit.
    Tests::FakeStaticDataProvider staticData(3);
    EXPECT_EQ(Engine::ToJson(Services::NewPlayerProgressFactory::GameState(staticData)),
              R"({"Level":1,)"
              R"("BoardState":{"_size":{"x":0,"y":0},"_cellsData":[],"_generatorCells":[]},)"
              R"("Tasks":{"_multipleItemsTaskProgresses":[]},)"
              R"("FirstItemAppearRewardsGiven":{"_itemsRewarded":[]},)"
              R"("MaxSeenItemNumbersStorage":{"_items":[]},)"
              R"("Gift":{"_items":[]},)"
              R"("BackpackProgress":{"_items":[],"_limit":3},)"
              R"("CurrentTutorialIndex":0,"GeneratorRechargeTutorialShown":false,"SecondsInGame":0})");
}

TEST(ProgressSavedFormTest, EmptyGameStateReadsBackWithoutBoardOrOrders) {
    Tests::FakeStaticDataProvider staticData;
    auto read = Engine::FromJson<GameStateProgress>(Engine::ToJson(Services::NewPlayerProgressFactory::GameState(staticData)));
    // A board of size 0 by 0 and an empty order list are read as not yet created.
    EXPECT_TRUE(read.BoardState.IsEmpty());
    EXPECT_EQ(read.BoardState.Size(), Vector2Int(0, 0));
    EXPECT_TRUE(read.Tasks.IsEmpty());
}

TEST(ProgressSavedFormTest, FullGameStateRoundTripsMemberByMember) {
    GameStateProgress written = FullGameState();
    std::string text = Engine::ToJson(written);
    // The output is compact, and no string in this state contains a space, so a blank could only
    // come from formatting.
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << text;

    GameStateProgress read = Engine::FromJson<GameStateProgress>(text);
    EXPECT_EQ(read.Level, written.Level);
    EXPECT_EQ(read.BoardState, written.BoardState);
    // Asserted, since both entries are indexed below.
    ASSERT_EQ(read.BoardState.GeneratorCells().size(), 2u);
    // Doubles come back bit for bit.
    EXPECT_EQ(read.BoardState.GeneratorCells()[0].GeneratorProgress().TimeOfDischarged(), 0.1 + 0.2);
    EXPECT_EQ(read.BoardState.GeneratorCells()[1].GeneratorProgress().TimeOfDischarged(), 1712345678.987654321);
    EXPECT_EQ(read.Tasks, written.Tasks);
    EXPECT_TRUE(read.Tasks.MultipleItemsTaskProgresses()[1].Completed());
    EXPECT_EQ(read.Tasks.MultipleItemsTaskProgresses()[0].SingleTaskProgresses()[0].CurrentAmount(), 1);
    EXPECT_EQ(read.FirstItemAppearRewardsGiven, written.FirstItemAppearRewardsGiven);
    EXPECT_EQ(read.MaxSeenItemNumbersStorage, written.MaxSeenItemNumbersStorage);
    EXPECT_EQ(read.Gift, written.Gift);
    EXPECT_EQ(read.BackpackProgress, written.BackpackProgress);
    EXPECT_EQ(read.BackpackProgress.Limit(), 3);
    // The generator was added first but is found at index 1, so Add puts the newest item in front,
    // and that order survives saving.
    EXPECT_EQ(read.BackpackProgress.Items()[1].GeneratorProgress().TimeOfDischarged(), 1e-7);
    EXPECT_EQ(read.CurrentTutorialIndex, written.CurrentTutorialIndex);
    EXPECT_EQ(read.GeneratorRechargeTutorialShown, written.GeneratorRechargeTutorialShown);
    EXPECT_EQ(read.SecondsInGame, written.SecondsInGame);
    // Comes after the single members, so that a failure names the member before the whole record.
    EXPECT_EQ(read, written);
    // Writing again gives the same text, so saving an unchanged state repeatedly does not alter
    // it.
    EXPECT_EQ(Engine::ToJson(read), text);
}

TEST(ProgressSavedFormTest, GameStateMembersInOrder) {
    Engine::Json json = Engine::Json::parse(Engine::ToJson(FullGameState()));
    std::vector<std::string> names;
    // The expected names are not in alphabetical order, so this holds only while Json keeps
    // members in the order of insertion.
    for (const auto& [name, value] : json.items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Level", "BoardState", "Tasks", "FirstItemAppearRewardsGiven",
                                               "MaxSeenItemNumbersStorage", "Gift", "BackpackProgress", "CurrentTutorialIndex",
                                               "GeneratorRechargeTutorialShown", "SecondsInGame"}));
    // The first order has one requirement at 1 of 2 and one at 0 of 1; the ID is written after the
    // requirements and the completed flag.
    const auto& order = json["Tasks"]["_multipleItemsTaskProgresses"][0];
    EXPECT_EQ(
        order.dump(),
        R"({"_singleTaskProgresses":[)"
        R"({"_targetItemAmount":{"_itemData":{"_itemType":0,"_category":1,"_number":4,"_isLocked":false},"_amount":2},"_currentAmount":1},)"
        R"({"_targetItemAmount":{"_itemData":{"_itemType":0,"_category":3,"_number":2,"_isLocked":false},"_amount":1},"_currentAmount":0}],)"
        R"("_completed":false,"_taskId":"task_7_1"})");
}

TEST(ProgressSavedFormTest, OtherTopLevelRecordsRoundTrip) {
    Data::ProgressResources resources;
    // Zero differs from the default of 100, so a writer that skipped zeros would read back
    // wrongly.
    resources.Energy = 0;
    resources.Bullets = 123456;
    // The largest 32-bit int; the time below needs more than 32 bits.
    resources.Crystals = 2147483647;
    resources.LastTimeEnergyOut = 4102444800123;
    EXPECT_EQ(Engine::FromJson<Data::ProgressResources>(Engine::ToJson(resources)), resources);

    Data::ShopProgress shop;
    // An offer with an amount of 0 must stay in the list rather than vanish.
    std::vector<ItemAmount> offers{ItemAmount(ItemData(1, 3), 5), ItemAmount(ItemData(ItemType::Generator, 2, 1, false), 0)};
    shop.ItemsForSellContainer.Update(offers);
    shop.LastRefreshTime = 1700000000;
    EXPECT_EQ(Engine::FromJson<Data::ShopProgress>(Engine::ToJson(shop)), shop);

    Data::LocalDeviceSettings settings;
    // Every second switch is turned off, so mixing up two neighbouring members would change the
    // text.
    settings.SetIsMusicOn(false);
    settings.SetIsSendPush(false);
    EXPECT_EQ(Engine::ToJson(settings), R"({"_isSound":true,"_isMusic":false,"_isHaptic":true,"_isSendPush":false})");
    EXPECT_EQ(Engine::FromJson<Data::LocalDeviceSettings>(Engine::ToJson(settings)), settings);
}

TEST(ProgressSavedFormTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The members come in another order than they are written, and the unknown one holds a nested
    // object that must be skipped whole.
    auto resources = Engine::FromJson<Data::ProgressResources>(R"({"Bullets":7,"Gems":{"a":[1,2]},"Energy":3})");
    EXPECT_EQ(resources.Energy, 3);
    EXPECT_EQ(resources.Bullets, 7);
    EXPECT_EQ(resources.Crystals, 10);
    EXPECT_EQ(resources.LastTimeEnergyOut, 0);

    // Inside nested records too: reading into a new player's record keeps its open slots.
    Tests::FakeStaticDataProvider staticData(4);
    GameStateProgress state = Services::NewPlayerProgressFactory::GameState(staticData);
    // get_to reads into the existing state instead of a fresh one, so the absent _limit keeps the
    // 4 that came from the provider.
    Engine::Json::parse(R"({"Level":3,"BackpackProgress":{"_items":[]}})").get_to(state);
    EXPECT_EQ(state.Level, 3);
    EXPECT_EQ(state.BackpackProgress.Limit(), 4);
    EXPECT_EQ(state.SecondsInGame, 0);
}

TEST(ProgressSavedFormTest, TextsOfTheWrongShapeThrow) {
    // Text, fractions and booleans are refused for whole numbers, and the record itself must be an
    // object: neither an empty array nor null stands for defaults.
    for (const char* text : {R"({"Energy":"100"})", R"({"Energy":1.5})", R"({"LastTimeEnergyOut":true})", "[]", "null"}) {
        EXPECT_THROW(Engine::FromJson<Data::ProgressResources>(text), Engine::Json::exception) << text;
    }
    // Errors deep inside also reach the caller: an array for a record, an object for a list, a
    // number for an ID, and an unknown item type inside a cell. One bad value makes the whole read
    // fail.
    for (const char* text : {R"({"BoardState":[]})", R"({"Level":true})", R"({"Gift":{"_items":{}}})",
                             R"({"Tasks":{"_multipleItemsTaskProgresses":[{"_taskId":5}]}})",
                             R"({"BoardState":{"_cellsData":[{"_item":{"_itemType":9}}]}})"}) {
        EXPECT_THROW(Engine::FromJson<GameStateProgress>(text), Engine::Json::exception) << text;
    }
}

} // namespace
