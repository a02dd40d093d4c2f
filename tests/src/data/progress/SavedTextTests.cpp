// The exact bytes of saved records with odd values: the text is a contract with every
// save already on a device, so these are written out in full. Each is also the JSON
// tree's own form of itself (parsed and dumped again, the same bytes).

#include "data/progress/GameStateProgress.h"
#include "data/progress/ProgressResources.h"
#include "data/progress/ShopProgress.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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

constexpr int IntMost = std::numeric_limits<int>::max();

// Builds the state that two tests share, filled with values at the edge of what the records hold.
// The text expected in GameStateWithOddValues mirrors it field by field, so a change here needs
// the same change there. Members not set here, such as Gift, appear in that text with their
// defaults.
Data::GameStateProgress OddGameState() {
    Data::GameStateProgress state;
    state.Level = IntMost;
    // In binary floating point 0.1 + 0.2 is not 0.3; it prints as 0.30000000000000004, which shows
    // whether the dump keeps full precision. The index of -4 can be written but is refused on
    // reading.
    state.BoardState =
        Data::BoardState(Vector2Int(7, 7),
                         std::vector<CellData>{CellData(Vector2Int(-1, 0), ItemData(ItemType::Standard, IntMost, 3, true)),
                                               CellData(Vector2Int(0, 6))},
                         std::vector<CellGeneratorData>{CellGeneratorData(Vector2Int(0, -2), GeneratorProgress(-4, 0.1 + 0.2))});
    std::vector<Data::SingleItemTaskProgress> requirements{Data::SingleItemTaskProgress(ItemAmount(ItemData(1, 4), 2))};
    // The id mixes quotes, a backslash, a newline, a tab, a control character and non-ASCII
    // letters. The space after \x01 matters, because a hex escape swallows all hex digits that
    // follow it.
    std::vector<Data::MultipleItemsTaskProgress> orders{
        Data::MultipleItemsTaskProgress("say \"hi\"\\\n\t\x01 ✓ Grüße", requirements)};
    state.Tasks = Data::AllTasksProgress(orders);
    state.MaxSeenItemNumbersStorage.Add(ItemData(ItemType::GeneratorDetail, 3, 2, false));
    state.BackpackProgress.Add(FacadeItemData(ItemData(ItemType::Generator, 1, 2, false), GeneratorProgress(9, 1767225600.5)));
    state.GeneratorRechargeTutorialShown = true;
    state.SecondsInGame = -1;
    return state;
}

// Holds when the JSON tree keeps keys in the order it read them and prints numbers and escapes the
// same way. Sorted keys would break it, as Level stands before BoardState.
void ExpectTreeForm(const std::string& text) { EXPECT_EQ(Engine::Json::parse(text).dump(), text); }

TEST(SavedText, GameStateWithOddValues) {
    std::string text = Engine::ToJson(OddGameState());
    EXPECT_EQ(
        text,
        R"({"Level":2147483647,)"
        R"("BoardState":{"_size":{"x":7,"y":7},"_cellsData":[)"
        R"({"_coord":{"x":-1,"y":0},"_item":{"_itemType":0,"_category":2147483647,"_number":3,"_isLocked":true}},)"
        R"({"_coord":{"x":0,"y":6},"_item":{"_itemType":0,"_category":0,"_number":0,"_isLocked":false}}],)"
        R"("_generatorCells":[{"_coord":{"x":0,"y":-2},"_generatorProgress":{"_currentIndex":-4,"_timeOfDischarged":0.30000000000000004}}]},)"
        R"("Tasks":{"_multipleItemsTaskProgresses":[{"_singleTaskProgresses":[{"_targetItemAmount":)"
        R"({"_itemData":{"_itemType":0,"_category":1,"_number":4,"_isLocked":false},"_amount":2},"_currentAmount":0}],)"
        R"("_completed":false,"_taskId":"say \"hi\"\\\n\t\u0001 ✓ Grüße"}]},)"
        R"("FirstItemAppearRewardsGiven":{"_itemsRewarded":[]},)"
        R"("MaxSeenItemNumbersStorage":{"_items":[{"_itemType":2,"_category":3,"_number":2,"_isLocked":false}]},)"
        R"("Gift":{"_items":[]},)"
        R"("BackpackProgress":{"_items":[{"_itemData":{"_itemType":1,"_category":1,"_number":2,"_isLocked":false},)"
        R"("_generatorProgress":{"_currentIndex":9,"_timeOfDischarged":1767225600.5}}],"_limit":0},)"
        R"("CurrentTutorialIndex":0,"GeneratorRechargeTutorialShown":true,"SecondsInGame":-1})");
    ExpectTreeForm(text);
}

TEST(SavedText, BalancesAndShopAtTheirLimits) {
    Data::ProgressResources resources;
    resources.Energy = 0;
    resources.Bullets = IntMost;
    resources.Crystals = std::numeric_limits<int>::min();
    // The 64-bit limit must be written as an integer. A detour through double would round
    // 9223372036854775807 up to 9223372036854775808.
    resources.LastTimeEnergyOut = std::numeric_limits<std::int64_t>::max();
    std::string text = Engine::ToJson(resources);
    EXPECT_EQ(text, R"({"Energy":0,"Bullets":2147483647,"Crystals":-2147483648,"LastTimeEnergyOut":9223372036854775807})");
    ExpectTreeForm(text);

    Data::ShopProgress shop;
    // Writing does not clamp or skip: the amount -3 is saved as it is, and a default ItemAmount
    // becomes a full entry of zeros.
    shop.ItemsForSellContainer.Update(std::vector<ItemAmount>{ItemAmount(ItemData(5, 1), -3), ItemAmount()});
    shop.LastRefreshTime = std::numeric_limits<std::int64_t>::min();
    text = Engine::ToJson(shop);
    EXPECT_EQ(text, R"({"ItemsForSellContainer":{"_items":[)"
                    R"({"_itemData":{"_itemType":0,"_category":5,"_number":1,"_isLocked":false},"_amount":-3},)"
                    R"({"_itemData":{"_itemType":0,"_category":0,"_number":0,"_isLocked":false},"_amount":0}]},)"
                    R"("LastRefreshTime":-9223372036854775808})");
    ExpectTreeForm(text);
}

// The one member list reads back what it wrote: every odd value in range stands, exactly;
// the same list's ranges refuse the negative counts a strict read meets.
TEST(SavedText, OddValuesReadBackExactly) {
    Data::GameStateProgress written = OddGameState();
    // The state still holds the generator index -4 and -1 seconds, so the strict read throws. Both
    // are replaced below before the read that has to succeed.
    EXPECT_THROW(Engine::FromJson<Data::GameStateProgress>(Engine::ToJson(written)), Engine::Json::exception);
    written.SecondsInGame = IntMost;
    // The board is rebuilt with its own size and cells and a new generator list. The negative
    // coordinates are kept, since reading accepts those.
    written.BoardState = Data::BoardState(
        written.BoardState.Size(), written.BoardState.CellsData(),
        std::vector<CellGeneratorData>{CellGeneratorData(Vector2Int(0, -2), GeneratorProgress(IntMost, 0.1 + 0.2))});
    std::string text = Engine::ToJson(written);
    Data::GameStateProgress read = Engine::FromJson<Data::GameStateProgress>(text);
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.Tasks.MultipleItemsTaskProgresses()[0].TaskId(), "say \"hi\"\\\n\t\x01 ✓ Grüße");
    // Writing the loaded state again must give the same bytes, so a save does not drift over
    // repeated loads.
    EXPECT_EQ(Engine::ToJson(read), text);
}

} // namespace
