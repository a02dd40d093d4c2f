/*
 * Tests the board model alone, without a scene or tables: which cells are open, what stands on
 * them, and how both are saved and loaded. Open cells are kept in the order they were opened, and
 * that order settles ties for the nearest free cell, gives a random draw its meaning and is the
 * order of the saved list. Items may also stand on closed cells, which are never offered as free
 * and are not saved. Loading does not stop at a bad entry: it leaves the entry out and adds it,
 * with a reason, to a list that the caller passes in.
 */
#include "core/board/BoardGrid.h"

#include "data/items/CellGeneratorData.h"
#include "data/items/ItemDataExtension.h"
#include "engine/device/StdRandom.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using Core::BoardGrid;
using Core::CellData;
using Core::CellGeneratorData;
using Core::FacadeItemData;
using Core::GeneratorProgress;
using Core::ItemData;
using Core::ItemType;
using Coord = Core::Vector2Int;

namespace {

ItemData Id(const std::string& text) {
    // A trailing asterisk asks for a locked item: "cloth_3*" gives cloth_3, locked. The empty
    // check comes first because back() on an empty string is undefined.
    bool locked = !text.empty() && text.back() == '*';
    return Core::ItemDataExtension::With(Core::ItemDataExtension::ToItemData(locked ? text.substr(0, text.size() - 1) : text),
                                         locked);
}

// Opens `open` in that order and puts `items` down (on open or closed cells).
BoardGrid Grid(const std::vector<Coord>& open, const std::vector<std::pair<Coord, std::string>>& items = {}) {
    BoardGrid grid;
    // Cells are opened before any item is placed, so the opening order comes from `open` alone and
    // an item's cell need not be in it.
    for (Coord coord : open) grid.Include(coord);
    for (const auto& [coord, id] : items) grid.Place(coord, FacadeItemData(Id(id)));
    return grid;
}

// Plays back given draws and remembers each range asked for.
class ScriptedRandom final : public Engine::IRandom {
public:
    explicit ScriptedRandom(std::vector<int> draws) : _draws(std::move(draws)) {}
    int Range(int minInclusive, int maxExclusive) override {
        Asked.emplace_back(minInclusive, maxExclusive);
        // The request is recorded first, so Asked.size() - 1 is the index of this call. at()
        // throws when more draws are asked for than were given, which fails the test.
        return _draws.at(Asked.size() - 1);
    }
    // Not recorded in Asked, and it uses up none of the given draws.
    float Range(float min, float) override { return min; }

    std::vector<std::pair<int, int>> Asked;

private:
    std::vector<int> _draws;
};

// Joins the reasons for failure messages, one to a line.
std::string Reasons(const std::vector<BoardGrid::Rejected>& rejected) {
    std::string text;
    for (const auto& entry : rejected) text += entry.Reason + "\n";
    return text;
}

} // namespace

TEST(BoardGridFreeCells, NearestFreeCellByDistanceThenOpeningOrder) {
    struct Case {
        const char* name;
        BoardGrid grid;
        Coord from;
        std::optional<Coord> expected;
    };
    // Distance is dx² + dy². In the tie cases (2, 1) and (0, 3) both lie 4 from (0, 1), so the one
    // opened first wins. From (0, 0), (2, 2) is at 8 and (3, 0) at 9, though by steps it would be
    // 4 against 3. From (-1, 5), which is off the board, (0, 6) is at 2 and (0, 0) at 26.
    const Case cases[] = {
        {"nothing open", Grid({}), {3, 3}, std::nullopt},
        {"every open cell taken", Grid({{0, 0}, {1, 0}}, {{{0, 0}, "weapon_1"}, {{1, 0}, "food_1"}}), {0, 0}, std::nullopt},
        {"the nearest wins over the first opened", Grid({{6, 6}, {0, 2}, {1, 1}}), {0, 0}, Coord{1, 1}},
        {"a tie goes to the first opened", Grid({{2, 1}, {0, 3}}), {0, 1}, Coord{2, 1}},
        {"the same tie opened the other way", Grid({{0, 3}, {2, 1}}), {0, 1}, Coord{0, 3}},
        {"squared distance, not steps", Grid({{2, 2}, {3, 0}}), {0, 0}, Coord{2, 2}},
        {"the cell itself when it is free", Grid({{1, 0}, {2, 2}}), {2, 2}, Coord{2, 2}},
        {"taken cells are passed over", Grid({{0, 1}, {5, 5}}, {{{0, 1}, "weapon_1"}}), {0, 0}, Coord{5, 5}},
        {"closed cells are never offered", Grid({{6, 6}}), {0, 0}, Coord{6, 6}},
        {"from a slot off the board", Grid({{0, 0}, {0, 6}}), {-1, 5}, Coord{0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.grid.NearestEmptyCell(c.from), c.expected);
    }
}

TEST(BoardGridFreeCells, EmptyCellsKeepOpeningOrderAndSkipItemsOnClosedCells) {
    BoardGrid grid = Grid({{4, 0}, {0, 0}, {2, 3}, {1, 1}}, {{{0, 0}, "weapon_1"}, {{5, 5}, "food_2"}});
    // (0, 0) is open but taken, and the other three keep their order. (5, 5) was never opened, so
    // it is missing here although the next check finds its item.
    EXPECT_EQ(grid.EmptyIncludedCells(), (std::vector<Coord>{{4, 0}, {2, 3}, {1, 1}}));
    EXPECT_EQ(grid.OccupiedCells(), (std::vector<Coord>{{0, 0}, {5, 5}})) << "an item on a closed cell still stands";
}

TEST(BoardGridFreeCells, ARandomFreeCellIsOneDrawOverTheFreeCellsInOpeningOrder) {
    BoardGrid grid = Grid({{4, 0}, {0, 0}, {2, 3}, {1, 1}}, {{{0, 0}, "weapon_1"}});
    // Three of the four open cells are free, so draws 0, 1 and 2 cover the whole range: (4, 0),
    // (2, 3), (1, 1).
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        ScriptedRandom random({draw});
        EXPECT_EQ(grid.RandomEmptyCell(random), grid.EmptyIncludedCells()[static_cast<std::size_t>(draw)]);
        // Exactly one draw, with an upper bound that is itself left out.
        EXPECT_EQ(random.Asked, (std::vector<std::pair<int, int>>{{0, 3}}));
    }

    // With no draws to give, this source would throw at the first request.
    ScriptedRandom untouched({});
    EXPECT_EQ(Grid({{0, 0}}, {{{0, 0}, "weapon_1"}}).RandomEmptyCell(untouched), std::nullopt);
    EXPECT_TRUE(untouched.Asked.empty()) << "a full board draws nothing, so later draws stay where they were";
}

TEST(BoardGridFreeCells, SeededRunsPickTheSameCells) {
    // The cells are opened from left to right along one row, so the index drawn equals x. That
    // lets the last check compare a picked cell with a plain draw from 0 to 6.
    BoardGrid grid = Grid({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    // Three generators with one seed: each draw moves its generator on, so sharing one would give
    // the calls different numbers.
    Engine::StdRandom first(11), second(11), direct(11);
    for (int i = 0; i < 20; ++i) {
        std::optional<Coord> picked = grid.RandomEmptyCell(first);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked, grid.RandomEmptyCell(second));
        EXPECT_EQ(picked->x, direct.Range(0, 7));
    }
}

TEST(BoardGridItems, PlacingClearingAndCountingForOrders) {
    BoardGrid grid =
        Grid({{0, 0}, {1, 0}, {2, 0}, {3, 0}},
             {{{3, 0}, "weapon_2"}, {{0, 0}, "weapon_2"}, {{1, 0}, "weapon_2*"}, {{2, 0}, "weapon_g_1"}, {{6, 6}, "food_1"}});
    // The two unlocked weapon_2 are those at (3, 0) and (0, 0). food_1 counts although its cell
    // (6, 6) is closed.
    EXPECT_EQ(grid.UnlockedStandardCounts(), (std::unordered_map<ItemData, int>{{Id("weapon_2"), 2}, {Id("food_1"), 1}}))
        << "locked copies and generators are not counted";
    auto unlockedWeapon = [](const ItemData& item) { return !item.IsLocked() && item.IsSame(Id("weapon_2")); };
    // (3, 0) was filled before (0, 0), so the order of placing does not decide which is found
    // first.
    EXPECT_EQ(grid.FindFirst(unlockedWeapon), Coord(0, 0));
    grid.Clear({0, 0});
    EXPECT_EQ(grid.FindFirst(unlockedWeapon), Coord(3, 0)) << "the locked copy at (1, 0) is passed over";
    EXPECT_TRUE(grid.IsEmpty({0, 0}));
    // Off the board, reading gives null and clearing does nothing, while placing throws.
    EXPECT_EQ(grid.At({9, 0}), nullptr);
    grid.Clear({9, 0});

    EXPECT_THROW(grid.Place({7, 0}, FacadeItemData(Id("weapon_1"))), std::out_of_range);
    // An empty item cannot be placed, even on a free cell; a cell is emptied with Clear.
    EXPECT_THROW(grid.Place({0, 0}, FacadeItemData()), std::invalid_argument);
    EXPECT_FALSE(grid.Include({0, 0})) << "open already";
    EXPECT_FALSE(grid.Include({-1, 0}));
    // Neither refused Include added anything, so the four cells opened at the start are still all
    // there is.
    EXPECT_EQ(grid.IncludedCells().size(), 4u);
}

TEST(BoardGridSavedState, EntriesThatCannotStandAreRejectedWithTheirReason) {
    struct Case {
        const char* name;
        std::vector<CellData> cells;
        std::vector<Coord> open;
        std::vector<BoardGrid::Problem> problems;
        std::string firstReason;
    };
    using P = BoardGrid::Problem;
    // A cell counts as listed only once an entry for it has been accepted. That is why weapon_3
    // can still take (1, 1) after weapon_42 was refused there, and why two entries at (9, 9) are
    // both off the board and not duplicates. On a 7 by 7 board the valid coordinates run from 0 to
    // 6.
    const Case cases[] = {
        {"a valid board", {CellData({0, 0}, Id("weapon_1")), CellData({1, 0})}, {{0, 0}, {1, 0}}, {}, ""},
        {"right of the board", {CellData({7, 0}, Id("weapon_1"))}, {}, {P::OffGrid}, "cell (7, 0) is off the board"},
        {"above the board", {CellData({0, 7})}, {}, {P::OffGrid}, "cell (0, 7) is off the board"},
        {"a negative coordinate", {CellData({-1, 3}, Id("weapon_1"))}, {}, {P::OffGrid}, "cell (-1, 3) is off the board"},
        {"a cell listed twice keeps the first entry",
         {CellData({2, 0}, Id("weapon_1")), CellData({2, 0}, Id("food_1"))},
         {{2, 0}},
         {P::Duplicate},
         "cell (2, 0) is listed twice"},
        {"an empty second entry is a duplicate too",
         {CellData({2, 0}), CellData({2, 0})},
         {{2, 0}},
         {P::Duplicate},
         "cell (2, 0) is listed twice"},
        {"a category nobody knows",
         {CellData({1, 1}, ItemData(ItemType::Standard, 99, 1, false))},
         {},
         {P::UnknownItem},
         "cell (1, 1) holds an unknown item"},
        {"a negative number", {CellData({1, 1}, ItemData(1, -2))}, {}, {P::UnknownItem}, "cell (1, 1) holds an unknown item"},
        {"refused by the tables",
         {CellData({1, 1}, ItemData(1, 42))},
         {},
         {P::RefusedItem},
         "cell (1, 1) holds weapon_42 without a table row"},
        {"a refused entry leaves its cell to a later one",
         {CellData({1, 1}, ItemData(1, 42)), CellData({1, 1}, Id("weapon_3"))},
         {{1, 1}},
         {P::RefusedItem},
         "cell (1, 1) holds weapon_42"},
        {"an off-board entry is no duplicate of itself",
         {CellData({9, 9}, Id("weapon_1")), CellData({9, 9}, Id("weapon_1"))},
         {},
         {P::OffGrid, P::OffGrid},
         "cell (9, 9) is off the board"},
    };
    // Stands in for the tables: weapon_42 has no row.
    BoardGrid::ItemCheck check = [](const FacadeItemData& item) {
        // The text returned for a refused item becomes the end of the reason, after the cell:
        // "cell (1, 1) " and then "holds weapon_42 without a table row".
        return item.ItemData() == ItemData(1, 42) ? std::string("holds weapon_42 without a table row") : std::string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BoardGrid::Rejected> rejected;
        BoardGrid grid = BoardGrid::FromBoardState(Data::BoardState({7, 7}, c.cells, {}), {7, 7}, check, rejected);
        // Compared in order. A cell whose entries were all rejected stays closed, so it is not in
        // the list.
        EXPECT_EQ(grid.IncludedCells(), c.open);
        std::vector<BoardGrid::Problem> problems;
        for (const auto& entry : rejected) problems.push_back(entry.Kind);
        EXPECT_EQ(problems, c.problems) << Reasons(rejected);
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // A case may therefore give just the beginning of the reason.
        if (!rejected.empty()) EXPECT_EQ(rejected[0].Reason.rfind(c.firstReason, 0), 0u) << rejected[0].Reason;
    }
}

TEST(BoardGridSavedState, ARejectedEntryCarriesItsItemAndCharge) {
    std::vector<CellData> cells{CellData({0, 1}, Id("weapon_g_1")), CellData({8, 0}, Id("food_2"))};
    // A charge is saved apart from its item and matched by cell. The two have to be joined before
    // the check runs, or it could not see the -3.
    std::vector<CellGeneratorData> generators{CellGeneratorData({0, 1}, {-3, 0})};
    BoardGrid::ItemCheck check = [](const FacadeItemData& item) {
        return item.IsGenerator() && item.GeneratorProgress().CurrentIndex() < 0
                   ? std::string("holds a generator with an impossible charge")
                   : std::string();
    };
    std::vector<BoardGrid::Rejected> rejected;
    BoardGrid grid = BoardGrid::FromBoardState(Data::BoardState({7, 7}, cells, generators), {7, 7}, check, rejected);
    ASSERT_EQ(rejected.size(), 2u);
    EXPECT_EQ(rejected[0].Coord, Coord(0, 1));
    EXPECT_EQ(rejected[0].Item, FacadeItemData(Id("weapon_g_1"), {-3, 0})) << "the check saw the saved charge";
    EXPECT_EQ(rejected[0].Kind, BoardGrid::Problem::RefusedItem);
    // An entry off the board still hands over its item, so the caller can learn what was left out.
    EXPECT_EQ(rejected[1].Item, FacadeItemData(Id("food_2")));
    EXPECT_TRUE(grid.IncludedCells().empty());
}

TEST(BoardGridSavedState, AGeneratorTakesTheFirstChargeSavedForItsCellOrAFullOne) {
    std::vector<CellData> cells{CellData({0, 1}, Id("weapon_g_1")), CellData({3, 0}, Id("food_g_1")),
                                CellData({4, 0}, Id("weapon_2"))};
    // (0, 1) has two charges and the first, {2, 0}, is the one taken. (3, 0) has none and gets a
    // default GeneratorProgress. (4, 0) holds a plain item, so its charge has no use.
    std::vector<CellGeneratorData> generators{CellGeneratorData({0, 1}, {2, 0}), CellGeneratorData({0, 1}, {5, 9}),
                                              CellGeneratorData({4, 0}, {1, 0})};
    std::vector<BoardGrid::Rejected> rejected;
    // A null check is allowed and means that no item is refused by the tables.
    BoardGrid grid = BoardGrid::FromBoardState(Data::BoardState({7, 7}, cells, generators), {7, 7}, nullptr, rejected);
    EXPECT_TRUE(rejected.empty()) << Reasons(rejected);
    EXPECT_EQ(*grid.At({0, 1}), FacadeItemData(Id("weapon_g_1"), {2, 0}));
    EXPECT_EQ(*grid.At({3, 0}), FacadeItemData(Id("food_g_1"), GeneratorProgress()));
    EXPECT_EQ(*grid.At({4, 0}), FacadeItemData(Id("weapon_2"))) << "a charge saved for a plain item is ignored";
    // Written back, the stray entries are gone.
    EXPECT_EQ(
        grid.ToBoardState().GeneratorCells(),
        (std::vector<CellGeneratorData>{CellGeneratorData({0, 1}, {2, 0}), CellGeneratorData({3, 0}, GeneratorProgress())}));
}

TEST(BoardGridSavedState, RoundTripKeepsOpeningOrderItemsAndCharges) {
    BoardGrid grid;
    // Opened in no sorted order, so a save that sorted its cells would fail the comparison below.
    for (Coord coord : std::vector<Coord>{{3, 3}, {0, 0}, {6, 1}, {2, 5}, {1, 0}}) grid.Include(coord);
    // The half second at the end shows whether the time survives being written as text and read
    // back.
    grid.Place({0, 0}, FacadeItemData(Id("weapon_g_2"), {4, 1'800'000'123.5}));
    grid.Place({6, 1}, FacadeItemData(Id("cloth_3*")));
    grid.Place({2, 5}, FacadeItemData(Id("experience_1")));
    grid.Place({5, 5}, FacadeItemData(Id("food_g_1"), {1, 0})); // closed: not saved

    Data::BoardState state = grid.ToBoardState();
    EXPECT_EQ(state.Size(), Coord(7, 7));
    // Open cells without an item are listed too, since the list also records which cells are open.
    EXPECT_EQ(state.CellsData(),
              (std::vector<CellData>{CellData({3, 3}), CellData({0, 0}, Id("weapon_g_2")), CellData({6, 1}, Id("cloth_3*")),
                                     CellData({2, 5}, Id("experience_1")), CellData({1, 0})}));
    // The generator on the closed cell (5, 5) leaves no charge behind either.
    EXPECT_EQ(state.GeneratorCells(), (std::vector<CellGeneratorData>{CellGeneratorData({0, 0}, {4, 1'800'000'123.5})}));

    std::vector<BoardGrid::Rejected> rejected;
    BoardGrid back =
        BoardGrid::FromBoardState(Engine::FromJson<Data::BoardState>(Engine::ToJson(state)), {7, 7}, nullptr, rejected);
    EXPECT_TRUE(rejected.empty()) << Reasons(rejected);
    // This item was never saved, so it has to go before the two grids can be equal.
    grid.Clear({5, 5});
    EXPECT_EQ(back, grid);
    // Saving the loaded grid must give the same text again, so repeated loads and saves do not
    // change the record.
    EXPECT_EQ(Engine::ToJson(back.ToBoardState()), Engine::ToJson(state));
}

TEST(BoardGridSavedState, TheGridKeepsItsOwnSize) {
    std::vector<CellData> cells{CellData({5, 0}, Id("weapon_1")), CellData({0, 0})};
    std::vector<BoardGrid::Rejected> rejected;
    // x = 5 lies outside the saved 3 by 3 but inside the 7 by 7 asked for, so the entry stands.
    BoardGrid grid = BoardGrid::FromBoardState(Data::BoardState({3, 3}, cells, {}), {7, 7}, nullptr, rejected);
    EXPECT_TRUE(rejected.empty()) << "the saved size is not read";
    EXPECT_EQ(grid.ToBoardState().Size(), Coord(7, 7));

    // With 5 by 5 the columns run from 0 to 4, so the same entry is now off the board although the
    // saved size would allow it. `rejected` is still empty from the first load, so the single
    // entry comes from this one.
    BoardGrid small = BoardGrid::FromBoardState(Data::BoardState({7, 7}, cells, {}), {5, 5}, nullptr, rejected);
    EXPECT_EQ(small.IncludedCells(), (std::vector<Coord>{{0, 0}}));
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_EQ(rejected[0].Kind, BoardGrid::Problem::OffGrid);
}
