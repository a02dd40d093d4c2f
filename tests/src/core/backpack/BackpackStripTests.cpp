/*
 * Checks the backpack strip in a running game against both the board and the save. A test writes a
 * saved game, starts the session on it, moves items by tap or drag where the case needs it, and
 * compares what the scene shows with what was stored. An item leaves one side only when the other
 * can take it; a refused move must leave the saved text exactly as it was, so those cases keep a
 * copy from before and compare it whole. Damaged saves are loaded too, with the log sink replaced
 * so that the warnings can be counted.
 */
#include "src/core/backpack/BackpackSession.h"

#include "core/backpack/ItemInBackpack.h"
#include "core/levels/LevelMediator.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemSelection.h"
#include "core/movement/ItemsSelectionController.h"
#include "engine/log/Log.h"
#include "engine/script/ScriptTargets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

using namespace Tests;

namespace {

Core::FacadeItemData Stored(const std::string& id, Core::GeneratorProgress progress = {}) {
    Core::ItemData item = Id(id);
    // `progress` is used for generators alone; for a plain item such as cloth_1 it is dropped.
    return item.ItemType() == Core::ItemType::Generator ? Core::FacadeItemData(item, progress) : Core::FacadeItemData(item);
}

using Ids = std::vector<std::string>;

} // namespace

TEST_F(BackpackSession, StoringThreeItemsPutsTheLastFirstInStripAndSaveAndARestartKeepsTheOrder) {
    StartWith(WithBackpack(Level1({{{1, 1}, "weapon_1"}, {{2, 1}, "weapon_2"}, {{3, 1}, "cloth_1"}}), {}));
    EXPECT_TRUE(Backpack().GetGameObject().Find("Empty")->ActiveSelf());
    // Each drag runs on for its default second, so one item has come to rest before the next is
    // picked up. The default limit is 3, so the third drag takes the last slot.
    DragCellToBackpack(1, 1);
    DragCellToBackpack(2, 1);
    DragCellToBackpack(3, 1);

    EXPECT_EQ(StripIds(), (Ids{"cloth_1", "weapon_2", "weapon_1"}));
    EXPECT_EQ(SavedBackpackIds(), (Ids{"cloth_1", "weapon_2", "weapon_1"}));
    Data::GameStateProgress saved = SavedGameStateRecord();
    // The item must be gone from the live cell and from the saved one, or a restart would bring
    // back a second copy.
    for (int x : {1, 2, 3}) {
        EXPECT_EQ(ItemAt(x, 1), nullptr);
        for (const auto& cell : saved.BoardState.CellsData())
            if (cell.Coord() == Core::Vector2Int{x, 1}) EXPECT_TRUE(cell.IsEmpty()) << x;
    }
    EXPECT_FALSE(Backpack().GetGameObject().Find("Empty")->ActiveSelf());
    // Each stored item rests in its slot, which is a cell outside the board.
    for (int i = 0; i < 3; ++i) {
        Core::Item& item = *Backpack().ItemAt(i);
        EXPECT_EQ(item.Cell(), Backpack().SlotAt(i));
        EXPECT_EQ(item.Cell()->X(), -1);
        EXPECT_EQ(item.GetGameObject().Parent(), &Backpack().SlotAt(i)->GetGameObject());
        // An item's own drag is off while it is stored and on again once it stands on the board,
        // as the next test checks.
        EXPECT_FALSE(item.ItemDrag().Enabled());
    }

    // The scene is built again from the save, so the order seen now can only come from what was
    // written.
    Start();
    EXPECT_EQ(StripIds(), (Ids{"cloth_1", "weapon_2", "weapon_1"}));
    // Script names count from 1 and strip indices from 0, so backpack-slot-1 is SlotAt(0) and
    // backpack-slot-3 is the last of the three items.
    auto first = Engine::ScriptTargets::Find(session->App().GetWorld(), "backpack-slot-1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object, &Backpack().SlotAt(0)->GetGameObject()) << "scripts name the newest item first";
    EXPECT_TRUE(Engine::ScriptTargets::Find(session->App().GetWorld(), "backpack-slot-3"));
}

TEST_F(BackpackSession, ATapOnAStoredItemSendsItToARandomFreeCellAndSelectsIt) {
    StartWith(WithBackpack(Level1({}), {Stored("weapon_2"), Stored("cloth_1")}));
    Tap(SlotCentre(0));
    // Tap runs only two frames; this lets the item finish its move.
    RunSeconds(0.5);

    EXPECT_EQ(StripIds(), (Ids{"cloth_1"}));
    // cloth_1 has moved from index 1 to index 0, which leaves nothing at index 1.
    EXPECT_EQ(Backpack().SlotAt(1), nullptr) << "the gap closes";
    // The target cell is random, so the test takes whatever single item the board holds instead of
    // asking for a cell.
    std::vector<Core::Item*> onBoard = GetBoard().Items();
    ASSERT_EQ(onBoard.size(), 1u);
    Core::Item& placed = *onBoard[0];
    EXPECT_EQ(Core::ItemDataExtension::ID(placed.ItemData()), "weapon_2");
    EXPECT_FALSE(placed.InBackpack());
    EXPECT_EQ(placed.GetGameObject().Parent(), &GetBoard().GetGameObject());
    EXPECT_TRUE(placed.ItemDrag().Enabled());
    EXPECT_EQ(GetBoard().SelectionController().CurrentSelected(), placed.GetGameObject().GetComponent<Core::ItemSelection>());
    auto saved = SavedGameStateRecord();
    EXPECT_EQ(SavedBackpackIds(), (Ids{"cloth_1"}));
    int found = 0;
    // Each match adds 1. Exactly one means that the item was neither lost nor written to two
    // cells.
    for (const auto& cell : saved.BoardState.CellsData()) found += cell.ItemData() == Id("weapon_2");
    EXPECT_EQ(found, 1);
}

// The 0.05-unit rule: a press that scrolls the strip is a scroll, not a tap.
TEST_F(BackpackSession, APressThatScrollsTheStripKeepsTheItemAndOneThatDoesNotSendsIt) {
    struct Case {
        const char* name;
        int stored;
        float move;
        bool sent;
    };
    // The last two cases make the same slide of 30 units and differ in the number of stored items.
    // What decides is how far the strip moved, not how far the pointer did.
    const Case cases[] = {
        {"a tap", 2, 0, true},
        {"a short slide the strip cannot follow (nothing to scroll)", 2, -30, true},
        {"a slide that scrolls a long strip", 8, -30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Core::FacadeItemData> items(static_cast<std::size_t>(c.stored), Stored("cloth_1"));
        // A limit of 8 holds the longest case, so no case starts with more items than slots.
        StartWith(WithBackpack(Level1({}), items, 8));
        Engine::Vector2 from = SlotCentre(0);
        // A move of 0 still sends six move events, all to the same point, so even the tap goes
        // through the drag path.
        Drag(from, from + Engine::Vector2{c.move, 0}, 0.5, 6);
        // A sent item changes both counts: 2 stored become 1, with 1 on the board. The scrolled
        // strip keeps its 8 and the board stays empty.
        EXPECT_EQ(Backpack().Count(), c.sent ? c.stored - 1 : c.stored);
        EXPECT_EQ(GetBoard().Items().size(), c.sent ? 1u : 0u);
    }
}

TEST_F(BackpackSession, DraggingAStoredItemOutOntoAFreeCellPlacesItThere) {
    StartWith(WithBackpack(Level1({}), {Stored("weapon_2")}));
    DragSlotToCell(0, 2, 2);
    EXPECT_EQ(Backpack().Count(), 0);
    EXPECT_EQ(IdAt(2, 2), "weapon_2");
    EXPECT_FALSE(ItemAt(2, 2)->InBackpack());
    EXPECT_TRUE(SavedBackpackIds().empty());
    // The whole saved board is compared with the live one, so the item's arrival was saved along
    // with its departure from the strip.
    EXPECT_EQ(SavedGameStateRecord().BoardState, GetBoard().GetState());
}

TEST_F(BackpackSession, DraggingAStoredItemOntoAnEqualItemMergesAndClosesItsSlot) {
    StartWith(WithBackpack(Level1({{{1, 1}, "weapon_1"}}), {Stored("weapon_1"), Stored("cloth_1")}));
    DragSlotToCell(0, 1, 1);
    // Two weapon_1 make one weapon_2 on the target cell. The stored copy is used up, so cloth_1
    // moves to the front as it does after a tap.
    EXPECT_EQ(IdAt(1, 1), "weapon_2");
    EXPECT_EQ(StripIds(), (Ids{"cloth_1"}));
    EXPECT_EQ(Backpack().SlotAt(1), nullptr);
    EXPECT_EQ(SavedBackpackIds(), (Ids{"cloth_1"}));
    EXPECT_EQ(SavedGameStateRecord().BoardState, GetBoard().GetState());
}

TEST_F(BackpackSession, AStoredItemDroppedAnywhereElseGoesBackToItsSlot) {
    struct Case {
        const char* name;
        Engine::Vector2 to;
        // Leaves the strip upwards first, then comes back down onto it.
        bool backOntoStrip;
    };
    const Case cases[] = {
        {"onto a different item", UI::GameScreenBuilder::CellCenter({1, 1}), false},
        {"onto a cell under clouds", UI::GameScreenBuilder::CellCenter({6, 6}), false},
        {"onto the info panel", {540, 1700}, false},
        {"onto the strip itself", {300, 1500}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh save, so a failure in one cannot carry over to the next.
        StartWith(WithBackpack(Level1({{{1, 1}, "food_1"}}), {Stored("weapon_1"), Stored("cloth_1")}));
        // Taken after the start, so that anything the start itself writes is already in the text
        // to compare with.
        std::string before = SavedGameState();
        if (c.backOntoStrip) {
            Pointer(Engine::InputEvent::Type::PointerMove, SlotCentre(0));
            Pointer(Engine::InputEvent::Type::PointerDown, SlotCentre(0));
            session->RunFrames(1);
            for (int step = 1; step <= 6; ++step) {
                // SlotCentre(0) is read anew at each step, so the slot has to stay in place while
                // its item is out of it.
                Pointer(Engine::InputEvent::Type::PointerMove, Engine::Vector2::Lerp(SlotCentre(0), c.to, step / 6.0f));
                session->RunFrames(1);
            }
            // No release has been sent yet: Drag goes on from the point reached above and lets go
            // over the strip.
            Drag(c.to, StripCentre(), 1.0, 6);
        } else {
            Drag(SlotCentre(0), c.to);
        }
        EXPECT_EQ(StripIds(), (Ids{"weapon_1", "cloth_1"}));
        Core::Item& item = *Backpack().ItemAt(0);
        EXPECT_TRUE(item.InBackpack());
        EXPECT_EQ(item.GetGameObject().Parent(), &Backpack().SlotAt(0)->GetGameObject());
        EXPECT_FALSE(item.ItemDrag().Enabled());
        EXPECT_EQ(IdAt(1, 1), "food_1") << "no swap with a stored item";
        EXPECT_EQ(SavedGameState(), before);
    }
}

TEST_F(BackpackSession, AFullBackpackRefusesWithTheNoSpaceEffectAndTheItemGoesBack) {
    // One slot, already taken by cloth_1, so the strip is full from the start.
    StartWith(WithBackpack(Level1({{{1, 1}, "weapon_1"}}), {Stored("cloth_1")}, 1));
    // Cleared after the start, so the counts below cover only what the drags cause.
    session->Context().State<Core::SoundJournal>().Clear();
    std::string before = SavedGameState();
    DragCellToBackpack(1, 1);
    EXPECT_EQ(IdAt(1, 1), "weapon_1");
    EXPECT_EQ(StripIds(), (Ids{"cloth_1"}));
    EXPECT_EQ(NoSpaceEffects(), 1);
    EXPECT_EQ(NoSpaceSounds(), 1);
    EXPECT_EQ(SavedGameState(), before);

    // Its own item too: the full strip says so first, and the item goes back to its slot.
    Pointer(Engine::InputEvent::Type::PointerMove, SlotCentre(0));
    Pointer(Engine::InputEvent::Type::PointerDown, SlotCentre(0));
    session->RunFrames(1);
    // Screen y grows downwards, so -220 lies above the slot.
    Engine::Vector2 above = SlotCentre(0) + Engine::Vector2{0, -220};
    for (int step = 1; step <= 6; ++step) {
        Pointer(Engine::InputEvent::Type::PointerMove, Engine::Vector2::Lerp(SlotCentre(0), above, step / 6.0f));
        session->RunFrames(1);
    }
    Drag(above, StripCentre(), 1.0, 6);
    // The journal was not cleared in between, so 2 is one sound for each of the two refusals.
    EXPECT_EQ(NoSpaceSounds(), 2);
    EXPECT_TRUE(Backpack().ItemAt(0)->InBackpack());
    EXPECT_EQ(SavedGameState(), before);

    // The effect goes after its four seconds.
    RunSeconds(4.5);
    EXPECT_EQ(NoSpaceEffects(), 0);
}

TEST_F(BackpackSession, AStoredItemStaysWithTheNoSpaceEffectWhenTheBoardIsFull) {
    // Every open cell holds a locked cloth_1, so weapon_1 finds no free cell.
    StartWith(WithBackpack(FullBoard(), {Stored("weapon_1")}));
    session->Context().State<Core::SoundJournal>().Clear();
    std::string before = SavedGameState();
    Tap(SlotCentre(0));
    EXPECT_EQ(StripIds(), (Ids{"weapon_1"}));
    // Checked right after the tap's two frames: the effect has to start at once, with no flight to
    // wait for.
    EXPECT_EQ(NoSpaceEffects(), 1);
    EXPECT_EQ(NoSpaceSounds(), 1);
    EXPECT_EQ(SavedGameState(), before);
}

TEST_F(BackpackSession, AStoredGeneratorKeepsItsChargeAndRunsNoTimerUntilItIsOnTheBoardAgain) {
    // The recharge falls due 300 s after this moment, at StartTime + 200. The clock set further
    // down, StartTime + 1000, is 800 s past that, so a timer running in the backpack would have
    // filled the generator.
    const double discharged = StartTime - 100;
    // weapon_g_1 makes 12 items and recharges in 300 s; it went dry 100 s ago.
    StartWith(WithBackpack(Level1({{{0, 1}, "weapon_g_1"}}, "", {Core::CellGeneratorData({0, 1}, {12, discharged})}), {}));
    DragCellToBackpack(0, 1);
    std::vector<Core::FacadeItemData> saved = SavedGameStateRecord().BackpackProgress.Items();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].GeneratorProgress(), Core::GeneratorProgress(12, discharged)) << "stored with its charge";

    Start();
    // Fetched after the restart, which built the scene anew. The pointer is used until the next
    // Start() and not after it.
    Core::Generator* generator = Backpack().ItemAt(0)->GetGameObject().GetComponent<Core::Generator>();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->Progress(), Core::GeneratorProgress(12, discharged)) << "rebuilt from its saved charge";
    // Long past its timer: no routine recharges it while it is stored.
    clock.Set(StartTime + 1000);
    RunSeconds(1);
    EXPECT_TRUE(generator->IsOutOfItems());

    DragSlotToCell(0, 2, 2);
    // Being dropped on the board does not fill it at once; the recharge shows after the next
    // start.
    EXPECT_TRUE(GeneratorAt(2, 2).IsOutOfItems());
    Start();
    RunSeconds(0.5);
    EXPECT_FALSE(GeneratorAt(2, 2).IsOutOfItems()) << "a board start runs its timer, which is over";
}

TEST_F(BackpackSession, ASavedBackpackEntryThatCannotStandWaitsInTheGiftBoxOrIsLeftOutWithAWarning) {
    std::vector<Core::FacadeItemData> items = {
        Stored("weapon_2"),
        Core::FacadeItemData(Core::ItemData(Core::ItemType::Standard, 99, 1, false)), // no such chain
        Stored("weapon_g_1", {40, 0}),                                                // more than its 12 items
        Core::FacadeItemData(Core::ItemData(Core::ItemType::Standard, 1, 42, false)), // no table row
        Core::FacadeItemData(),                                                       // empty
        Stored("cloth_1"),
    };
    std::vector<std::string> warnings;
    // The sink holds a reference to the local `warnings`, so it must be taken off before the test
    // ends. That is done before the first ASSERT, which could leave the function early.
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });
    StartWith(WithBackpack(Level1({}), items, 3));
    Engine::Log::SetSink(nullptr);

    // Of the six entries the first and the last stay, in their old order. The generator is a real
    // item with an impossible charge, 40 out of 12, so it goes to the gift box; the other three
    // name nothing that could be built.
    EXPECT_EQ(StripIds(), (Ids{"weapon_2", "cloth_1"}));
    auto saved = SavedGameStateRecord();
    EXPECT_EQ(SavedBackpackIds(), (Ids{"weapon_2", "cloth_1"})) << "the mended list is written at once";
    // The gift list holds item data without a charge, so the impossible 40 is not carried along.
    EXPECT_EQ(saved.Gift.Items(), (std::vector<Core::ItemData>{Id("weapon_g_1")})) << "a real item is not lost";
    EXPECT_EQ(saved.BackpackProgress.Limit(), 3);
    // An ASSERT, because the lines below index the list. The warnings come in the order of the
    // entries: 99, weapon_g_1, weapon_42, empty.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("unknown category 99"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("weapon_g_1"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("gift box"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("weapon_42"), std::string::npos) << warnings[2];
    EXPECT_NE(warnings[3].find("empty"), std::string::npos) << warnings[3];
    EXPECT_TRUE(Screen().Gift->GetGameObject().ActiveSelf()) << "the gift button shows what went there";
}

TEST_F(BackpackSession, ASavedSlotLimitOutsideTheTableIsMendedAndMoreItemsThanTheLimitStay) {
    struct Case {
        const char* name;
        int limit;
        int stored;
        int mended;
        // What the one warning names; none when the count can stand.
        const char* warning;
    };
    // The backpack table opens 3 slots for a new player and lists 12. The record reader
    // already clamps a negative count to 0; the free slots are bought back for nothing.
    const Case cases[] = {
        {"negative", -2, 1, 0, "_limit"},
        {"past the table", 40, 1, 12, "40 open slots"},
        {"more items than slots", 1, 3, 1, nullptr},
        {"fewer slots than a new player's", 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> warnings;
        Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
            if (level == Engine::LogLevel::Warning) warnings.push_back(line);
        });
        std::vector<Core::FacadeItemData> items(static_cast<std::size_t>(c.stored), Stored("weapon_1"));
        StartWith(WithBackpack(Level1({{{1, 1}, "cloth_1"}}), items, c.limit));
        Engine::Log::SetSink(nullptr);
        EXPECT_EQ(Backpack().Limit(), c.mended);
        EXPECT_EQ(Backpack().Count(), c.stored) << "every stored item stays";
        int naming = 0;
        // The null test comes first, since a case without a warning has no text to search for.
        for (const auto& line : warnings) naming += c.warning && line.find(c.warning) != std::string::npos;
        EXPECT_EQ(naming, c.warning ? 1 : 0);
        // The count above is 0 for such a case whatever was logged, so the list itself must be
        // empty too.
        if (!c.warning) EXPECT_TRUE(warnings.empty());
        if (c.limit > 12) EXPECT_EQ(SavedGameStateRecord().BackpackProgress.Limit(), 12) << "the mended count is written at once";
        // Full or over: nothing more goes in. (The clamped record is written with the next
        // change; until then the saved text is the damaged one, which the board check after
        // a drag cannot read.)
        if (c.stored >= c.mended && c.limit >= 0) {
            // Reached by the last two cases: 3 items in 1 slot, and 0 items in 0 slots. The case
            // past the table has 1 item in 12 slots and room to spare, and the negative one is
            // left out by its limit.
            DragCellToBackpack(1, 1);
            EXPECT_EQ(IdAt(1, 1), "cloth_1");
        }
    }
}

// A completed level's board no longer saves; an item moved in or out then could not be
// written with the board, so nothing moves.
TEST_F(BackpackSession, NothingMovesBetweenBoardAndBackpackOnceTheLevelIsCompleted) {
    StartWith(WithBackpack(Level1({{{1, 1}, "weapon_1"}}), {Stored("cloth_1")}));
    // There is room both ways, with one of three slots taken and free cells on the board, so only
    // the completed level can stop the drag in and the tap out.
    GetBoard().SetLevelComplete();
    DragCellToBackpack(1, 1);
    Tap(SlotCentre(0));
    RunSeconds(0.5);
    EXPECT_EQ(IdAt(1, 1), "weapon_1");
    EXPECT_EQ(StripIds(), (Ids{"cloth_1"}));
    EXPECT_EQ(SavedBackpackIds(), (Ids{"cloth_1"}));
}

// Over the info panel and the strip the dragged item must still be seen: it is drawn above
// the screen while it follows the finger, and inside the strip again once stored.
TEST_F(BackpackSession, ADraggedItemIsDrawnAboveTheScreenUntilItIsDropped) {
    StartWith(WithBackpack(Level1({{{1, 1}, "weapon_1"}}), {}));
    // This reference is used until the end of the test: storing an item moves the same object into
    // the strip and does not build a new one.
    Core::Item& item = *ItemAt(1, 1);
    Engine::Vector2 from = UI::GameScreenBuilder::CellCenter({1, 1});
    Pointer(Engine::InputEvent::Type::PointerMove, from);
    Pointer(Engine::InputEvent::Type::PointerDown, from);
    session->RunFrames(1);
    // The release is held back, so the checks that follow see the item in the middle of its drag.
    for (int step = 1; step <= 8; ++step) {
        Pointer(Engine::InputEvent::Type::PointerMove, Engine::Vector2::Lerp(from, StripCentre(), step / 8.0f));
        session->RunFrames(1);
    }
    EXPECT_TRUE(item.ItemDrag().DrawnOnTop());
    // Later roots are drawn over earlier ones, so a higher position means further in front.
    auto roots = Engine::Canvas::SortedRoots(session->App().GetWorld());
    auto screen =
        std::find_if(roots.begin(), roots.end(), [](Engine::Canvas* c) { return c->GetGameObject().Name() == "UIScreenGame"; });
    auto dragged = std::find(roots.begin(), roots.end(), item.GetGameObject().GetComponent<Engine::Canvas>());
    // Both must be found before positions are compared: a missing item would stand at the end of
    // the list and pass as the front one.
    ASSERT_NE(screen, roots.end());
    ASSERT_NE(dragged, roots.end());
    EXPECT_GT(dragged - roots.begin(), screen - roots.begin()) << "drawn after the screen, so in front of it";
    EXPECT_EQ(item.GetTransform().LocalScale().x > 1, true) << "grown while dragged";

    Pointer(Engine::InputEvent::Type::PointerUp, StripCentre());
    session->RunFrames(1);
    RunSeconds(0.5);
    EXPECT_TRUE(item.InBackpack());
    EXPECT_FALSE(item.ItemDrag().DrawnOnTop()) << "clipped by the strip again";
}

// The scripted runs' check (--check-board) sees a strip that the save does not hold.
TEST_F(BackpackSession, TheSceneCheckNamesTheFirstSlotWhereStripAndSaveDiffer) {
    StartWith(WithBackpack(Level1({}), {Stored("weapon_2"), Stored("cloth_1")}));
    EXPECT_EQ(session->BoardDisagreement(), "");
    Data::GameStateProgress saved = SavedGameStateRecord();
    // The save goes from {weapon_2, cloth_1} to {food_1, weapon_2}: index 1 is taken out and the
    // new item goes in at the front. Both slots now differ from the strip, and the message must
    // name the first, counted from 1.
    saved.BackpackProgress.GetAndRemoveAt(1);
    saved.BackpackProgress.Add(Stored("food_1"));
    // Written straight to the store behind the running session, so the strip on screen keeps its
    // items.
    Store().SetString("GameStateProgress", Engine::ToJson(saved));
    EXPECT_EQ(session->BoardDisagreement(), "backpack slot 1: the strip shows weapon_2, the saved backpack holds food_1");
}
