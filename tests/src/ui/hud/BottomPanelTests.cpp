/*
 * Follows gifts from the saved box to the board through the gift button, and checks that the
 * bottom strip and the balance counters keep up with the data. A test builds a saved state with
 * WithGift, starts the game from it, taps the button, and compares the screen, the board and the
 * saved record. A gift must be in either the box or the board, so the refused taps compare the
 * whole saved state before and after.
 */
#include "src/core/backpack/BackpackSession.h"

#include "core/movement/ItemDrag.h"
#include "engine/ui/Text.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/hud/EnergyTimer.h"

using namespace Tests;

namespace {

class BottomPanel : public BackpackSession {
protected:
    float StripWidth() { return Engine::RectTransform::Of(Backpack().GetGameObject()).Size().x; }
    bool GiftShown() { return Gift().GetGameObject().ActiveInHierarchy(); }
    // Takes the state by value, so the caller's copy is untouched. Gifts are added in list order,
    // which is the order they later come out, and the backpack is replaced by a fresh one built
    // with 3.
    static Data::GameStateProgress WithGift(Data::GameStateProgress state, const std::vector<std::string>& ids) {
        state.BackpackProgress = Data::BackpackProgress(3);
        for (const auto& id : ids) state.Gift.Add(Id(id));
        return state;
    }
    // The HUD bar is not below the board in the object tree, so the search climbs two parents from
    // the board and goes down again from there.
    Engine::GameObject& Hud() { return *Screen().Board->GetGameObject().Parent()->Parent()->Find("HudBar"); }
    std::string Counter(const char* name) {
        return Hud().Find(std::string(name) + "/Value")->GetComponent<Engine::Text>()->String();
    }
};

} // namespace

TEST_F(BottomPanel, TheGiftButtonShowsWhileTheBoxHoldsItemsAndTheStripMakesRoomForIt) {
    StartWith(WithGift(Level1({}), {"weapon_2", "cloth_1"}));
    EXPECT_TRUE(GiftShown());
    // 420 with the button shown and 600 without it: the strip gives up 180 to make room.
    EXPECT_EQ(StripWidth(), 420);
    EXPECT_TRUE(Shown("gift"));

    // The oldest first.
    Tap(Target("gift"));
    RunSeconds(1);
    ASSERT_EQ(GetBoard().Items().size(), 1u);
    EXPECT_EQ(GetBoard().Items()[0]->ItemData(), Id("weapon_2"));
    EXPECT_TRUE(GiftShown()) << "one left";
    EXPECT_EQ(StripWidth(), 420);
    // The box is saved after the first gift too; if the save still listed weapon_2, a restart
    // would hand it out again.
    EXPECT_EQ(SavedGameStateRecord().Gift.Items(), (std::vector<Core::ItemData>{Id("cloth_1")}));

    Tap(Target("gift"));
    RunSeconds(1);
    EXPECT_EQ(GetBoard().Items().size(), 2u);
    EXPECT_FALSE(GiftShown());
    EXPECT_FALSE(Shown("gift"));
    EXPECT_EQ(StripWidth(), 600);
    auto saved = SavedGameStateRecord();
    EXPECT_EQ(saved.Gift.Count(), 0);
    // Box and board must be saved together: an empty box beside an old board would lose the item
    // on the next start.
    EXPECT_EQ(saved.BoardState, GetBoard().GetState()) << "the board with both items";
}

TEST_F(BottomPanel, AGiftDropsOutOfTheButtonAndFliesToItsCell) {
    StartWith(WithGift(Level1({}), {"weapon_2"}));
    Engine::Vector2 button = Engine::RectTransform::Of(Gift().GetGameObject()).WorldRect().Center();
    Tap(Target("gift"));
    Core::Item& item = *GetBoard().Items()[0];
    // The item already has its cell while still in the air, so the landing point can be read at
    // the start of the flight.
    Engine::Vector2 cell = item.Cell()->GetTransform().Position();
    EXPECT_FALSE(item.ItemDrag().Enabled()) << "not to be grabbed in flight";
    // Straight down from the button's middle for 0.33 s, then on to the cell.
    float lowest = 0;
    // The cast truncates: 0.33 s at 60 frames is 19.8, giving 19. The sideways check covers frames
    // 0 to 17, stopping short of the turn towards the cell, and the loop runs to frame 24 so that
    // the lowest point is surely passed.
    const int dropFrames = static_cast<int>(UI::GiftButton::DropSeconds * 60);
    for (int frame = 0; frame < dropFrames + 6; ++frame) {
        if (frame < dropFrames - 1) EXPECT_NEAR(item.GetTransform().Position().x, button.x, 0.5f) << "frame " << frame;
        // World y grows downwards, so the largest difference from the button is the lowest point
        // reached.
        lowest = std::max(lowest, item.GetTransform().Position().y - button.y);
        session->RunFrames(1);
    }
    // Sampled once a frame, the lowest point lies within a frame of the drop's end.
    EXPECT_NEAR(lowest, UI::GiftButton::DropDistance, 3.0f);
    RunSeconds(UI::GiftButton::FlySeconds);
    EXPECT_LT(Engine::Vector2::Distance(item.GetTransform().Position(), cell), 0.5f);
    EXPECT_TRUE(item.ItemDrag().Enabled());
}

TEST_F(BottomPanel, WithAFullBoardTheGiftButtonPlaysTheNoSpaceEffectAndTheBoxIsUnchanged) {
    StartWith(WithGift(FullBoard(), {"weapon_2", "cloth_1"}));
    // Emptied after the start, so the count below covers this tap and not sounds from loading.
    session->Context().State<Core::SoundJournal>().Clear();
    std::string before = SavedGameState();
    Tap(Target("gift"));
    EXPECT_EQ(NoSpaceEffects(), 1);
    EXPECT_EQ(NoSpaceSounds(), 1);
    EXPECT_EQ(SavedGameState(), before);
    EXPECT_TRUE(GiftShown());
}

TEST_F(BottomPanel, OnceTheLevelIsCompletedTheGiftBoxKeepsItsItems) {
    StartWith(WithGift(Level1({}), {"weapon_2"}));
    GetBoard().SetLevelComplete();
    // Taken after the level is completed, so a difference later on can come from the tap and not
    // from the completion itself.
    std::string before = SavedGameState();
    Tap(Target("gift"));
    RunSeconds(1);
    EXPECT_TRUE(GetBoard().Items().empty());
    EXPECT_EQ(SavedGameState(), before) << "the board would not save the item taken out";
}

TEST_F(BottomPanel, GiftsThatArriveWhileTheScreenIsOpenShowTheButton) {
    StartWith(WithGift(FullBoard(), {}));
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(StripWidth(), 600);
    // The full board leaves no free cell, so the reward overflows into the box. No frame is run
    // before the checks: the button and strip must react to the change at once.
    auto* storage = &session->Context().Services().Require<Services::IItemsStorageService>();
    std::vector<Core::ItemData> reward{Id("weapon_3")};
    storage->AddItemsInRandomCellsOrGift(reward);
    EXPECT_TRUE(GiftShown());
    EXPECT_EQ(StripWidth(), 420);
}

// Each change of any balance refreshes all three counters: a balance changed without its
// own event shows with the next change of another.
TEST_F(BottomPanel, EveryChangeOfAnyBalanceRefreshesAllThreeCounters) {
    StartWith(WithGift(Level1({}), {}));
    auto& resources = session->Context().Services().Require<Services::IResourcesStorageService>();
    auto& record = Progress().GetProgress<Data::ProgressResources>();
    struct Case {
        const char* name;
        void (*change)(Services::IResourcesStorageService&);
    };
    const Case cases[] = {
        {"bullets", [](Services::IResourcesStorageService& r) { r.AddValue<Services::BulletsProgress>(-7); }},
        {"crystals", [](Services::IResourcesStorageService& r) { r.AddValue<Services::CrystalsProgress>(3); }},
        {"energy", [](Services::IResourcesStorageService& r) { r.AddValue<Services::EnergyProgress>(-5); }},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Behind the service's back, so only a refresh of every counter can show them.
        record.Bullets += 100 + step;
        record.Crystals += 200 + step;
        ++step;
        c.change(resources);
        EXPECT_EQ(Counter("BulletsCounter"), std::to_string(record.Bullets));
        EXPECT_EQ(Counter("CrystalsCounter"), std::to_string(record.Crystals));
        // The energy counter is reached through the screen's timer, not through the HUD bar like
        // the other two. Its record is not altered behind the service's back, so it changes in the
        // last pass alone.
        EXPECT_EQ(Screen().Energy->GetGameObject().Find("Value")->GetComponent<Engine::Text>()->String(),
                  std::to_string(record.Energy));
    }
}
