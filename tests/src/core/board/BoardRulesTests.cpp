/*
 * Plays the board rules end to end: a test writes a saved state, starts a real session from it,
 * taps or drags with pointer events, then compares the live items with the save. The start states
 * come from Level1, which lists the level's cells and puts a filler item wherever the test names
 * none. Start and StartWith replace the session, so items, generators and components fetched
 * earlier must be fetched again. A first tap on a generator selects it and the next one produces,
 * which is why taps come in pairs. The clock moves when a test advances it, so timer values can be
 * compared exactly.
 */
#include "src/core/board/BoardSession.h"

#include "core/movement/ItemDrag.h"
#include "core/movement/ItemFlyAnimation.h"
#include "core/movement/ItemSelection.h"
#include "engine/log/Log.h"
#include "services/factory/AssetsProvider.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/InitialCellsData.h"

#include <algorithm>
#include <map>

using namespace Tests;

namespace {

using Coord = Core::Vector2Int;

class BoardRules : public BoardSession {
protected:
    // The cell must hold an item: the result of ItemAt is dereferenced without a null check, as it
    // is in AtItsCell below.
    bool Selected(int x, int y) { return ItemAt(x, y)->GetGameObject().GetComponent<Core::ItemSelection>()->IsSelected(); }
    // Compares positions on screen, which IdAt does not see: the grid already names an item's new
    // cell while the item is still travelling there. The half-unit tolerance absorbs rounding at
    // the end of an animation.
    bool AtItsCell(int x, int y) {
        Engine::Vector2 item = ItemAt(x, y)->GetTransform().Position();
        Engine::Vector2 cell = CellAt(x, y).GetTransform().Position();
        return Engine::Vector2::Distance(item, cell) < 0.5f;
    }
    int Energy() { return Progress().GetProgress<Data::ProgressResources>().Energy; }
    // Writes the store, not the running session, so it takes effect at the next Start; Energy
    // above reads the live session instead. The whole record is replaced, and LastTimeEnergyOut
    // equals the clock's starting value, so no time has passed since it when the session loads.
    void SetEnergy(int energy) {
        Data::ProgressResources resources;
        resources.Energy = energy;
        resources.LastTimeEnergyOut = static_cast<long long>(StartTime);
        store.SetString("ProgressResources", Engine::ToJson(resources));
    }
};

} // namespace

TEST_F(BoardRules, NearestFreeCellTiesGoToTheCellIncludedFirst) {
    // (2, 1) and (0, 3) are both at distance 2 from the generator at (0, 1).
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "(0, 3) saved first" : "table order");
        // The locked filler occupies the other cells, leaving the two tied ones as the only places
        // a product can land.
        auto state = Level1({{{0, 1}, "weapon_g_1"}, {{2, 1}, ""}, {{0, 3}, ""}}, "cloth_1*");
        std::vector<Core::CellData> cells = state.BoardState.CellsData();
        auto first = std::find_if(cells.begin(), cells.end(), [](auto& c) { return c.Coord() == Coord{2, 1}; });
        auto second = std::find_if(cells.begin(), cells.end(), [](auto& c) { return c.Coord() == Coord{0, 3}; });
        // Exchanges the two whole entries, coordinates included, so the board's contents stay the
        // same and only the order of the saved list differs.
        if (reversed) std::iter_swap(first, second);
        // The list edited above is a copy, so it has to be put back into the state before the
        // session starts.
        state.BoardState.SetCellsData(cells);
        StartWith(state);
        TapCell(0, 1);
        TapCell(0, 1);
        // No wait is needed before this check, because the grid holds the product under its target
        // cell as soon as it is made, while it is still flying.
        EXPECT_EQ(IdAt(2, 1), reversed ? "" : "weapon_1");
        EXPECT_EQ(IdAt(0, 3), reversed ? "weapon_1" : "");
    }
}

TEST_F(BoardRules, DropsThatSendTheItemBack) {
    struct Case {
        const char* name;
        Coord to;
        // The cell whose item must be selected afterwards. A refused drop on a locked item moves
        // the selection to that locked item; the other two cases keep it on the dragged one.
        Coord selected;
    };
    const Case cases[] = {
        {"onto a covered cell", {5, 0}, {2, 0}},
        {"onto a locked item it cannot merge with", {3, 0}, {3, 0}},
        {"onto its own cell", {2, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(Level1({{{2, 0}, "weapon_1"}, {{3, 0}, "food_2*"}}));
        // The whole save text is kept, so a change to any part of the record, not just to the
        // cells, would fail the comparison at the end.
        std::string before = SavedGameState();
        // DragCell cannot play this case: with equal ends each of its steps lands on the same
        // point, so the pointer would never leave the cell.
        if (c.to == Coord{2, 0}) {
            // Out and back in one drag.
            Engine::Vector2 home = UI::GameScreenBuilder::CellCenter({2, 0});
            Pointer(Engine::InputEvent::Type::PointerMove, home);
            Pointer(Engine::InputEvent::Type::PointerDown, home);
            session->RunFrames(1);
            // Moves 30 and then 60 units to the right and back to the centre, with a frame after
            // each point so that the drag sees every position.
            for (Engine::Vector2 point : {home + Engine::Vector2{30, 0}, home + Engine::Vector2{60, 0}, home}) {
                Pointer(Engine::InputEvent::Type::PointerMove, point);
                session->RunFrames(1);
            }
            Pointer(Engine::InputEvent::Type::PointerUp, home);
            session->RunFrames(1);
            RunSeconds(0.5);
        } else {
            DragCell(2, 0, c.to.x, c.to.y);
        }
        EXPECT_EQ(IdAt(2, 0), "weapon_1");
        EXPECT_TRUE(AtItsCell(2, 0));
        EXPECT_EQ(ItemAt(2, 0)->GetTransform().LocalScale(), Engine::Vector2(1, 1)) << "the drag growth went back";
        EXPECT_EQ(SavedGameState(), before) << "nothing is saved as a move";
        EXPECT_TRUE(Selected(c.selected.x, c.selected.y));
    }
}

// A drag without a pointer (tools that play the game) ends as a pointer's drag onto the
// same cell does: the same board, the same save, the same selection.
TEST_F(BoardRules, DragOntoACellResolvesAsAPointerDragThere) {
    // The four targets cover a move to a free cell, a swap, a merge with an equal item and a merge
    // with an equal locked one.
    for (const char* target : {"", "food_3", "weapon_1", "weapon_1*"}) {
        SCOPED_TRACE(target);
        Data::GameStateProgress start = Level1({{{2, 0}, "weapon_1"}, {{3, 0}, target}});
        StartWith(start);
        DragCell(2, 0, 3, 0);
        std::string byPointer = SavedGameState();
        // Must be read before the second StartWith, which destroys the session that the pointer
        // played on.
        bool selectedByPointer = Selected(3, 0);

        StartWith(start);
        ASSERT_TRUE(ItemAt(2, 0)->ItemDrag().DragOnto(CellAt(3, 0)));
        // The same one second that DragCell waits by default, so both boards are compared equally
        // settled.
        RunSeconds(1);
        EXPECT_EQ(SavedGameState(), byPointer);
        EXPECT_EQ(Selected(3, 0), selectedByPointer);
        EXPECT_TRUE(AtItsCell(3, 0));
    }
}

// What a finger cannot pick up, DragOnto does not move: a webbed item, and a merge's result
// until its animation has ended.
TEST_F(BoardRules, DragOntoRefusesWhatCannotBeDragged) {
    StartWith(Level1({{{2, 0}, "weapon_1*"}, {{3, 0}, "weapon_1"}, {{4, 0}, "weapon_2"}}));
    std::string before = SavedGameState();
    EXPECT_FALSE(ItemAt(2, 0)->ItemDrag().DragOnto(CellAt(3, 0)));
    EXPECT_EQ(SavedGameState(), before);

    // The reverse direction is allowed: the free weapon_1 goes onto the webbed one, and the merge
    // leaves weapon_2 at (2, 0).
    ASSERT_TRUE(ItemAt(3, 0)->ItemDrag().DragOnto(CellAt(2, 0)));
    ASSERT_EQ(IdAt(2, 0), "weapon_2");
    EXPECT_FALSE(ItemAt(2, 0)->ItemDrag().DragOnto(CellAt(4, 0))) << "still in its merge animation";
    RunSeconds(1);
    // The same call as the refused one, now accepted because a second has passed. Two weapon_2
    // give weapon_3, and the grid shows it without a further wait.
    EXPECT_TRUE(ItemAt(2, 0)->ItemDrag().DragOnto(CellAt(4, 0)));
    EXPECT_EQ(IdAt(4, 0), "weapon_3");
}

TEST_F(BoardRules, DropsThatMoveSwapOrMerge) {
    struct Case {
        const char* name;
        const char* target;
        // Expected item by cell, with an empty text for a cell the drop leaves free. Cells not
        // listed are not checked.
        std::map<std::pair<int, int>, std::string> after;
        Coord selected;
    };
    const Case cases[] = {
        {"onto an empty cell", "", {{{2, 0}, ""}, {{3, 0}, "weapon_1"}}, {3, 0}},
        {"onto another item", "food_3", {{{2, 0}, "food_3"}, {{3, 0}, "weapon_1"}}, {3, 0}},
        {"onto an equal item", "weapon_1", {{{2, 0}, ""}, {{3, 0}, "weapon_2"}}, {3, 0}},
        {"onto an equal locked item", "weapon_1*", {{{2, 0}, ""}, {{3, 0}, "weapon_2"}}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(Level1({{{2, 0}, "weapon_1"}, {{3, 0}, c.target}}));
        DragCell(2, 0, 3, 0);
        auto saved = SavedGameStateRecord();
        for (const auto& [xy, id] : c.after) {
            Coord coord{xy.first, xy.second};
            // The expected text goes through Id and back through ID, so both sides are written by
            // the same formatter.
            EXPECT_EQ(IdAt(coord.x, coord.y), id.empty() ? "" : Core::ItemDataExtension::ID(Id(id)));
            if (!id.empty()) EXPECT_TRUE(AtItsCell(coord.x, coord.y));
            auto cells = saved.BoardState.CellsData();
            auto cell = std::find_if(cells.begin(), cells.end(), [&](auto& s) { return s.Coord() == coord; });
            // Stops the test before the end iterator could be dereferenced below.
            ASSERT_NE(cell, cells.end());
            EXPECT_EQ(cell->ItemData(), id.empty() ? Core::ItemData() : Id(id)) << "saved at once";
        }
        EXPECT_TRUE(Selected(c.selected.x, c.selected.y));
    }
}

TEST_F(BoardRules, SwappingWithAFlyingItemRedirectsItsFlight) {
    StartWith(Level1({{{0, 1}, "weapon_g_1"}, {{1, 1}, ""}, {{2, 0}, "food_3"}}, "cloth_1*"));
    TapCell(0, 1);
    TapCell(0, 1);
    ASSERT_EQ(IdAt(1, 1), "weapon_1");
    auto* fly = ItemAt(1, 1)->GetGameObject().GetComponent<Core::ItemFlyAnimation>();
    // The rest of the test depends on this: the taps run just a few frames, so the product already
    // belongs to (1, 1) but has not arrived there.
    ASSERT_TRUE(fly->IsProcessing());
    Core::Item* produced = ItemAt(1, 1);
    // A settle time of 0 adds no frames after the release. The default second would let the flight
    // finish before the swap could be looked at.
    DragCell(2, 0, 1, 1, 0);
    EXPECT_EQ(IdAt(1, 1), "food_3");
    // Compares object identity rather than ids, which shows that the same item was redirected and
    // not removed and created again.
    EXPECT_EQ(ItemAt(2, 0), produced) << "the flying item takes the dragged item's cell";
    RunSeconds(1);
    // The pointer taken before the drag is still usable, since the component moved along with its
    // item.
    EXPECT_FALSE(fly->IsProcessing());
    EXPECT_TRUE(AtItsCell(2, 0));
    EXPECT_TRUE(AtItsCell(1, 1));
}

TEST_F(BoardRules, TheFirstAppearanceRewardIsPaidOnceEvenOnAFullBoard) {
    // weapon_3 names experience_1 as its first-time reward. No cell is free before the merges.
    StartWith(Level1({{{2, 0}, "weapon_2"}, {{3, 0}, "weapon_2"}, {{2, 1}, "weapon_2"}, {{2, 2}, "weapon_2"}}, "cloth_1*"));
    // The merge empties (2, 0), the one free cell at that moment, so the reward has exactly one
    // place to go.
    DragCell(2, 0, 3, 0);
    EXPECT_EQ(IdAt(3, 0), "weapon_3");
    EXPECT_EQ(IdAt(2, 0), "experience_1") << "the cell the merge freed is the nearest free one";
    EXPECT_TRUE(AtItsCell(2, 0));
    EXPECT_EQ(SavedGameStateRecord().FirstItemAppearRewardsGiven.ItemsRewarded(), (std::vector<Core::ItemData>{Id("weapon_3")}));

    // A second weapon_3 frees (2, 1) in the same way. That cell staying empty shows that the
    // record of rewarded items, and not a lack of space, holds back a second reward.
    DragCell(2, 1, 2, 2);
    EXPECT_EQ(IdAt(2, 2), "weapon_3");
    EXPECT_EQ(IdAt(2, 1), "") << "paid once";
    EXPECT_EQ(SavedGameStateRecord().FirstItemAppearRewardsGiven.ItemsRewarded().size(), 1u);
}

TEST_F(BoardRules, AGeneratorRunsDryWaitsAndRechargesAcrossRestarts) {
    const double now = StartTime;
    // weapon_g_1 makes twelve items; one is left.
    StartWith(
        Level1({{{0, 1}, "weapon_g_1"}, {{1, 1}, ""}, {{2, 1}, ""}}, "cloth_1*", {Core::CellGeneratorData({0, 1}, {11, 0})}));
    // The saved index 11 becomes 12 with this product, which is the limit, so the discharge time
    // is set to the current clock value and the 300 second wait begins.
    TapCell(0, 1);
    TapCell(0, 1);
    EXPECT_EQ(IdAt(1, 1), "weapon_gd_1");
    Core::Generator& generator = GeneratorAt(0, 1);
    EXPECT_TRUE(generator.IsOutOfItems());
    EXPECT_TRUE(generator.NeedRecharge());
    EXPECT_FLOAT_EQ(generator.LeftSecondsToAutoRecharge(), 300);
    EXPECT_TRUE(ItemAt(0, 1)->GetGameObject().Find("NeedsReset")->ActiveSelf());
    auto saved = SavedGameStateRecord();
    EXPECT_EQ(saved.BoardState.GeneratorCells().at(0), Core::CellGeneratorData({0, 1}, {12, now}));
    EXPECT_TRUE(saved.GeneratorRechargeTutorialShown);
    // One product costs one energy. The same 99 is expected after the taps on the waiting
    // generator further down, which shows that those cost nothing.
    EXPECT_EQ(Energy(), 99);

    // Closed for 100 s: still waiting, and a tap produces nothing and costs nothing.
    clock.Advance(100);
    // Start, unlike StartWith, leaves the store alone, so this session continues from what the
    // previous one saved. The generator reference taken above is no longer valid from here on.
    Start();
    EXPECT_TRUE(GeneratorAt(0, 1).NeedRecharge());
    // The wait is counted from the saved discharge time, so time with the game closed counts too:
    // 300 - 100 = 200.
    EXPECT_FLOAT_EQ(GeneratorAt(0, 1).LeftSecondsToAutoRecharge(), 200);
    TapCell(0, 1);
    TapCell(0, 1);
    EXPECT_EQ(Energy(), 99);
    EXPECT_EQ(IdAt(2, 1), "") << "nothing produced";

    // The timer runs out while playing.
    clock.Advance(200);
    // The recharge happens during a frame, so advancing the clock alone would not show it.
    session->RunFrames(1);
    EXPECT_FALSE(GeneratorAt(0, 1).IsOutOfItems());
    EXPECT_EQ(SavedGameStateRecord().BoardState.GeneratorCells().at(0), Core::CellGeneratorData({0, 1}, {0, 0}));
    EXPECT_FALSE(ItemAt(0, 1)->GetGameObject().Find("NeedsReset")->ActiveSelf());

    // A timer that ran out while the game was closed recharges on the first frame.
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, "", {Core::CellGeneratorData({0, 1}, {12, now - 1000})}));
    // The clock already stands 300 s past the start time and the saved discharge lies 1000 s
    // before it, so 1300 s have passed against a timer of 300. Start itself runs the frame that
    // recharges.
    EXPECT_EQ(GeneratorAt(0, 1).ItemToGenerateIndex(), 0);
}

// The grid under the board is the one record of what stands where: after producing,
// merging, moving and a generator running dry it agrees with the objects and with the save.
TEST_F(BoardRules, TheGridAgreesWithTheItemsOnScreenAndWithTheSave) {
    StartWith(Level1({{{0, 1}, "weapon_g_1"}, {{1, 1}, ""}, {{2, 1}, ""}, {{3, 0}, ""}}, "cloth_1*",
                     {Core::CellGeneratorData({0, 1}, {10, 0})}));
    TapCell(0, 1);
    TapCell(0, 1);
    RunSeconds(1);
    // One tap is enough here because the generator is still selected. It makes the last of the two
    // remaining items, taking the index from 10 to 12.
    TapCell(0, 1);
    RunSeconds(1);
    DragCell(1, 1, 3, 0);
    ASSERT_TRUE(GeneratorAt(0, 1).IsOutOfItems());

    const Core::BoardGrid& grid = GetBoard().Grid();
    // Walks the full 7 by 7 grid, covered cells included, so an entry without an object is caught
    // as well as an object without an entry.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) {
            SCOPED_TRACE(Core::BoardGrid::CoordText({x, y}));
            const Core::FacadeItemData* entry = grid.At({x, y});
            Core::Item* item = ItemAt(x, y);
            // Both must be present or both absent. It has to stop the test, since the next line
            // dereferences the entry whenever there is an item.
            ASSERT_EQ(entry != nullptr, item != nullptr);
            if (item) EXPECT_EQ(*entry, item->FacadeItemData()) << "a generator's charge included";
        }
    EXPECT_EQ(grid.ToBoardState(), SavedGameStateRecord().BoardState);
    EXPECT_EQ(grid.ToBoardState(), GetBoard().GetState());
}

TEST_F(BoardRules, AClockSetBackNeverHoldsAGeneratorLongerThanItsTimer) {
    const double now = StartTime;
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, "", {Core::CellGeneratorData({0, 1}, {12, now + 86'400})}));
    Core::Generator& generator = GeneratorAt(0, 1);
    // The saved time lies a day ahead of the clock and is pulled back to now. Left as it was, the
    // wait would be 86,400 + 300 seconds instead of 300.
    EXPECT_DOUBLE_EQ(generator.TimeOfLastDischarged(), now);
    EXPECT_FLOAT_EQ(generator.LeftSecondsToAutoRecharge(), 300);
    EXPECT_EQ(SavedGameStateRecord().BoardState.GeneratorCells().at(0), Core::CellGeneratorData({0, 1}, {12, now}));
    // Checks both sides of the limit: at 299 s the generator is still empty, and at exactly 300 s
    // it recharges.
    clock.Advance(299);
    session->RunFrames(1);
    EXPECT_TRUE(generator.IsOutOfItems());
    clock.Advance(1);
    session->RunFrames(1);
    EXPECT_FALSE(generator.IsOutOfItems());

    // Forward: a jump past the timer recharges at once, and credits nothing beyond that.
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, "", {Core::CellGeneratorData({0, 1}, {12, now})}));
    clock.Advance(10 * 86'400);
    session->RunFrames(1);
    EXPECT_EQ(GeneratorAt(0, 1).ItemToGenerateIndex(), 0);
}

TEST_F(BoardRules, EnergyAndSpaceDecideWhetherATapProduces) {
    struct Case {
        const char* name;
        const char* generator;
        int energy;
        // When set, (1, 1) gets the locked filler too, so no cell is free; otherwise it is the
        // single free cell.
        bool full;
        int energyAfter;
        bool produced;
        bool noSpace;
        bool energyOut;
    };
    const Case cases[] = {
        {"weapon generator without energy", "weapon_g_1", 0, false, 0, false, false, true},
        {"energy generator without energy", "energy_g_1", 0, false, 0, true, false, false},
        {"full board", "weapon_g_1", 50, true, 50, false, true, false},
        {"one energy left", "weapon_g_1", 1, false, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before StartWith, because the session reads the resources from the store
        // when it starts.
        SetEnergy(c.energy);
        StartWith(Level1({{{0, 1}, c.generator}, {{1, 1}, c.full ? "cloth_1*" : ""}}, "cloth_1*"));
        int noSpace = 0, energyOut = 0;
        // The handlers count into locals by reference. The handles are declared after the
        // counters, so they are destroyed before them at the end of each round.
        auto a = GeneratorAt(0, 1).NoSpaceLeft.Subscribe([&] { ++noSpace; });
        auto b = GeneratorAt(0, 1).EnergyOut.Subscribe([&] { ++energyOut; });
        TapCell(0, 1);
        TapCell(0, 1);
        EXPECT_EQ(Energy(), c.energyAfter);
        // Production is read from the cell itself: it must hold something other than the filler.
        // IdAt gives the id without the lock star, hence the comparison with cloth_1.
        EXPECT_EQ(IdAt(1, 1) != "" && IdAt(1, 1) != "cloth_1", c.produced);
        // Exactly one signal for two taps, since the first tap selects and does not try to
        // produce.
        EXPECT_EQ(noSpace, c.noSpace ? 1 : 0);
        EXPECT_EQ(energyOut, c.energyOut ? 1 : 0);
    }
}

TEST_F(BoardRules, AResourceGeneratorDisappearsAfterItsLastItem) {
    // With the index saved as 7 this generator has one item left, so a single product uses it up.
    StartWith(Level1({{{0, 1}, "energy_g_1"}, {{1, 1}, ""}}, "cloth_1*", {Core::CellGeneratorData({0, 1}, {7, 0})}));
    TapCell(0, 1);
    TapCell(0, 1);
    EXPECT_EQ(IdAt(1, 1), "energy_1");
    // One more frame is run before the generator is expected to be gone from its cell.
    session->RunFrames(1);
    EXPECT_EQ(ItemAt(0, 1), nullptr);
    auto saved = SavedGameStateRecord();
    EXPECT_TRUE(saved.BoardState.GeneratorCells().empty());
}

TEST_F(BoardRules, SavedEntriesThatCannotStandWaitInTheGiftBoxOrAreSkipped) {
    // The index -3 is the first damaged value; four bad cell entries are added to the list below.
    auto state = Level1({{{0, 1}, "weapon_g_1"}, {{2, 0}, "weapon_1"}}, "", {Core::CellGeneratorData({0, 1}, {-3, 0})});
    std::vector<Core::CellData> cells = state.BoardState.CellsData();
    cells.emplace_back(Coord{9, 9}, Id("weapon_2"));         // off the grid: can wait
    cells.emplace_back(Coord{-1, 3}, Core::ItemData(1, 42)); // off the grid, no such item
    cells.emplace_back(Coord{5, 0}, Core::ItemData(1, 42));  // no table row
    cells.emplace_back(Coord{2, 0}, Id("food_1"));           // a second entry for one cell
    state.BoardState = Data::BoardState({7, 7}, cells, state.BoardState.GeneratorCells());

    std::vector<std::string> warnings;
    // The sink writes into a local vector by reference, so it has to be removed before the test
    // ends. It is set just around the start, which limits the lines collected to that load.
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });
    StartWith(state);
    Engine::Log::SetSink(nullptr);

    // The entry listed first keeps the cell; the later food_1 for the same cell goes to the gift
    // box.
    EXPECT_EQ(IdAt(2, 0), "weapon_1");
    EXPECT_EQ(IdAt(0, 1), "weapon_g_1") << "a negative charge is read as a fresh generator";
    EXPECT_EQ(GeneratorAt(0, 1).Progress().CurrentIndex(), 0);
    EXPECT_EQ(ItemAt(5, 0), nullptr);
    auto saved = SavedGameStateRecord();
    // Known items that cannot stand are kept, in the order of their entries. The two entries with
    // the unknown item are dropped.
    EXPECT_EQ(saved.Gift.Items(), (std::vector<Core::ItemData>{Id("weapon_2"), Id("food_1")}));
    // All four added entries have left the cell list, which is back to the level's own number of
    // cells.
    EXPECT_EQ(saved.BoardState.CellsData().size(), Level1Cells().size()) << "the cleaned board is saved";
    ASSERT_EQ(saved.BoardState.GeneratorCells().size(), 1u);
    EXPECT_EQ(saved.BoardState.GeneratorCells()[0].GeneratorProgress().CurrentIndex(), 0);
    // One line per mended entry, the record reader's and the board's alike, then where
    // the damaged text was kept.
    ASSERT_EQ(warnings.size(), 6u);
    // The first two lines belong to the record as a whole, the negative index and the kept copy of
    // the text; the remaining four follow the order in which the bad cells were added.
    EXPECT_NE(warnings[0].find("BoardState._generatorCells[0]._generatorProgress._currentIndex"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("GameStateProgress.corrupt."), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("(9, 9)"), std::string::npos) << warnings[2];
    EXPECT_NE(warnings[3].find("(-1, 3)"), std::string::npos) << warnings[3];
    EXPECT_NE(warnings[4].find("weapon_42"), std::string::npos) << warnings[4];
    EXPECT_NE(warnings[5].find("food_1"), std::string::npos) << warnings[5];
    // rfind with position 0 matches at the very start or not at all, so this tests for a prefix.
    // It begins at 2 to skip the two lines about the record.
    for (std::size_t i = 2; i < warnings.size(); ++i)
        EXPECT_EQ(warnings[i].rfind("saved GameStateProgress: BoardState ", 0), 0u) << warnings[i];
}

TEST(AssetsProviderPaths, TemplatesAndPicturesByItem) {
    // This test does not use the fixture, so its SetUp does not run and the resource root must be
    // set here.
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    Services::AssetsProvider assets;
    EXPECT_EQ(Services::AssetsProvider::ItemSpritePath(Id("food_g_1")), "Category_2/Generators/item_1");
    EXPECT_EQ(Services::AssetsProvider::ItemSpritePath(Id("cloth_gd_3")), "Category_3/GeneratorDetails/item_3");
    EXPECT_EQ(Services::AssetsProvider::ItemSpritePath(Id("weapon_7")), "Category_1/item_7");
    // The template depends on the kind of item: a generator, a resource, and a plain item, which a
    // generator's part also counts as.
    EXPECT_EQ(assets.ItemPrefab(Id("energy_g_1")), "ItemGenerator");
    EXPECT_EQ(assets.ItemPrefab(Id("experience_2")), "ItemResource");
    EXPECT_EQ(assets.ItemPrefab(Id("weapon_gd_1")), "Item");
    EXPECT_EQ(assets.ItemSprite(Core::ItemData(1, 42)), "UI/question_mark") << "a missing picture shows the placeholder";
    // A missing picture is tolerated, but asking for the resource effect of an item that is no
    // resource is an error and throws.
    EXPECT_THROW(assets.GetResourcesEffect(Id("weapon_1")), std::invalid_argument);
}
