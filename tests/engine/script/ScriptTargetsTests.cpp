/*
 * Builds a small UI on a headless backend and checks how a name in a script becomes an object, a
 * visible rectangle and a point to tap. Stage owns the app and its two canvases; tests put boxes
 * on them and ask for names, and the answer follows the scene as it stands at that moment, with no
 * frame run in between. The player tests go one step further: they parse a script, attach a
 * ScriptPlayer to the app and run frames until the script finishes or a ScriptError comes out of
 * Run.
 */
#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/script/ScriptTarget.h"
#include "engine/script/ScriptTargets.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// The store is declared before the app, which is given its address, so the app is destroyed first.
// The canvas pointers do not own anything; they point into the app's scene.
struct Stage {
    MemoryKeyValueStore store;
    std::unique_ptr<Application> app;
    Canvas* back = nullptr;
    Canvas* front = nullptr;

    // The default window has the shape of the 1080 x 1920 space the boxes are placed in, at half
    // its size. A test that needs another shape passes its own.
    explicit Stage(int width = 540, int height = 960) {
        app = std::make_unique<Application>(std::make_unique<HeadlessBackend>(width, height), &store);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        // Created first but drawn last: sorting decides, not scene order.
        front = &Canvas::Create("Front", "Windows");
        back = &Canvas::Create("Back", "Default");
        // This is the only frame run before a test adds its boxes, so lookups have to work on
        // boxes that have not been through a frame yet.
        app->Step();
    }

    // The rectangle is relative to the parent, not to the canvas: a box at 300, 0 inside a parent
    // at 0, 500 ends up at 300, 500. The Image gives the box something to draw.
    GameObject& Box(const std::string& name, Rect rect, GameObject& parent) {
        RectTransform& box = RectTransform::Create(name, &parent);
        box.Place({0, 0}, rect.Min(), rect.Size(), {0, 0});
        box.GetGameObject().AddComponent<Image>();
        return box.GetGameObject();
    }
    // Without a canvas the box goes to the back one, so a test names a canvas only when it wants
    // something in front.
    GameObject& Box(const std::string& name, Rect rect, Canvas* canvas = nullptr) {
        return Box(name, rect, (canvas ? *canvas : *back).GetGameObject());
    }

    std::optional<ScriptTargetSpot> Find(const std::string& name) { return ScriptTargets::Find(app->GetWorld(), name); }
    std::string Listed() { return ScriptTargets::Describe(ScriptTargets::List(app->GetWorld())); }
};

// Makes an object clickable without a Button, and so also serves to check that the listing counts
// a bare click handler as a control.
struct ClickCounter : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Shows its object's first child after some frames.
struct ShowLater : Component {
    int frames = 0;
    void Update() override {
        // Fires once, when the count reaches exactly zero: a start of 30 shows the child on the
        // 30th update, and later updates go below zero. A component left at 0 goes straight to -1
        // and does not fire.
        if (--frames == 0) GetGameObject().Child(0)->SetActive(true);
    }
};

} // namespace

TEST(ScriptTargets, TheFrontmostOfTheSameNameWinsInDrawingOrder) {
    Stage stage;
    GameObject& behind = stage.Box("ok", {100, 100, 200, 100});
    GameObject& later = stage.Box("ok", {100, 400, 200, 100});
    auto found = stage.Find("ok");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->object, &later) << "a later sibling draws over an earlier one";

    GameObject& window = stage.Box("ok", {500, 1000, 300, 200}, stage.front);
    found = stage.Find("ok");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->object, &window) << "a canvas of a higher layer is in front, whatever the scene order";
    // The middle of the box: 500 + 300 / 2 = 650 and 1000 + 200 / 2 = 1100.
    EXPECT_EQ(found->point, (Vector2{650, 1100}));
    EXPECT_EQ(found->rect, (Rect{500, 1000, 300, 200}));

    // Hiding the two boxes in front leaves the first one as the only match, which shows that it
    // was covered in the search and not missing from it.
    window.SetActive(false);
    later.SetActive(false);
    found = stage.Find("ok");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->object, &behind);
    EXPECT_FALSE(stage.Find("nothing"));
}

TEST(ScriptTargets, OnlyWhatIsDrawnAndOnScreenCounts) {
    Stage stage;
    GameObject& parent = stage.Box("parent", {0, 0, 1080, 1920});
    stage.Box("child", {10, 10, 100, 100}, parent);
    parent.SetActive(false);
    EXPECT_FALSE(stage.Find("child")) << "inactive parent";
    // Showing the parent again proves that nothing else hid the child. The last check of this test
    // also needs the child findable up to the moment its canvas is disabled.
    parent.SetActive(true);
    EXPECT_TRUE(stage.Find("child"));

    GameObject& faded = stage.Box("faded", {10, 10, 100, 100});
    faded.AddComponent<CanvasGroup>().Alpha = 0;
    EXPECT_FALSE(stage.Find("faded")) << "fully transparent";

    // The canvas is 1080 units wide in this window, so a box starting at 1200 lies wholly past the
    // right edge.
    stage.Box("offscreen", {1200, 10, 100, 100});
    EXPECT_FALSE(stage.Find("offscreen"));

    GameObject& shrunk = stage.Box("shrunk", {10, 10, 100, 100});
    shrunk.GetTransform().SetLocalScale({0, 0});
    EXPECT_FALSE(stage.Find("shrunk")) << "scaled to nothing";

    // The viewport covers x 0 to 400 and y 500 to 700. The first box inside it starts at x 500 and
    // is cut away entirely; the second spans 300 to 500 and keeps 300 to 400, which moves its
    // point to the middle of that part, 350, 550.
    GameObject& viewport = stage.Box("viewport", {0, 500, 400, 200});
    viewport.AddComponent<RectMask>();
    stage.Box("clipped", {500, 0, 100, 100}, viewport);
    stage.Box("half", {300, 0, 200, 100}, viewport);
    EXPECT_FALSE(stage.Find("clipped")) << "outside the mask above it";
    auto half = stage.Find("half");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->rect, (Rect{300, 500, 100, 100})) << "only the part left inside the mask";
    EXPECT_EQ(half->point, (Vector2{350, 550}));

    GameObject& going = stage.Box("going", {10, 10, 100, 100});
    // No frame follows, so the object has not reached the end of its frame, yet the lookup must
    // already pass over it.
    GameObject::Destroy(&going);
    EXPECT_FALSE(stage.Find("going")) << "destroyed at the end of the frame";

    stage.back->SetEnabled(false);
    EXPECT_FALSE(stage.Find("child")) << "a disabled canvas draws nothing";
}

TEST(ScriptTargets, PointsAreOnTheReferenceCanvasWhateverTheWindow) {
    // A 5:8 window: the canvas is 1200 x 1920 units, scripts still count 1080 across.
    Stage stage(1000, 1600);
    stage.Box("right", {1100, 0, 100, 100});
    auto found = stage.Find("right");
    ASSERT_TRUE(found);
    // The middle of the box is at 1150 of 1200 canvas units, which is 1035 of the 1080 that
    // scripts count. The height is 1920 in both, so y stays at 50.
    EXPECT_NEAR(found->point.x, 1150.0f * 1080 / 1200, 1e-3);
    EXPECT_NEAR(found->point.y, 50, 1e-3);
}

TEST(ScriptTargets, MarksRenameNumberAndListTargets) {
    Stage stage;
    GameObject& named = stage.Box("InternalName", {0, 0, 100, 100});
    named.AddComponent<ScriptTarget>(ScriptTarget::Kind::Control, "settings");
    EXPECT_TRUE(stage.Find("settings"));
    EXPECT_FALSE(stage.Find("InternalName")) << "the mark's name replaces the object's";

    GameObject& strip = stage.Box("strip", {0, 200, 1080, 100});
    // The boxes are made out of order on purpose. Numbers go by position from left to right, so
    // the one at 100 is claim-1 although it is the second child.
    for (float x : {700.0f, 100.0f, 400.0f}) {
        GameObject& claim = stage.Box("CompleteButton", {x, 0, 100, 50}, strip);
        claim.AddComponent<ScriptTarget>(ScriptTarget::Kind::Named, "claim").Numbered = true;
        claim.AddComponent<Button>();
    }
    ASSERT_TRUE(stage.Find("claim-1"));
    EXPECT_EQ(stage.Find("claim-1")->rect.x, 100);
    EXPECT_EQ(stage.Find("claim-3")->rect.x, 700);
    // Child 2 is the box at 400, made last. With it hidden, 100 and 700 remain and the box at 700
    // moves from claim-3 to claim-2; a script that uses numbers depends on what is showing.
    strip.Child(2)->SetActive(false);
    EXPECT_EQ(stage.Find("claim-2")->rect.x, 700) << "numbers count what is shown";
    EXPECT_FALSE(stage.Find("claim-3"));
    EXPECT_FALSE(stage.Find("claim"));

    GameObject& board = stage.Box("Board", {0, 600, 500, 500});
    board.AddComponent<ScriptTarget>(ScriptTarget::Kind::DropArea, "board").ListInside = false;
    stage.Box("Item", {0, 0, 100, 100}, board).AddComponent<Button>();
    stage.Box("plain", {0, 1200, 100, 100});
    // The Named kind only gives a name. This box has nothing to click and stays off the list
    // below, while the claims carry the same kind plus a Button and are listed as controls.
    stage.Box("Energy", {200, 1200, 100, 100}).AddComponent<ScriptTarget>(ScriptTarget::Kind::Named, "energy");
    EXPECT_TRUE(stage.Find("energy"));
    stage.Box("clickable", {0, 1400, 100, 100}).AddComponent<ClickCounter>();
    stage.Box("ok", {400, 900, 200, 100}, stage.front).AddComponent<Button>();

    // The front canvas comes first, then the back one from its latest box to its earliest. Inside
    // the strip the box at 100 was made after the one at 700, so it is in front and comes first;
    // its y of 200 comes from the strip.
    EXPECT_EQ(stage.Listed(), "@ok control 400 900 200 100\n"
                              "@clickable control 0 1400 100 100\n"
                              "@board drop-area 0 600 500 500\n"
                              "@claim-1 control 100 200 100 50\n"
                              "@claim-2 control 700 200 100 50\n"
                              "@settings control 0 0 100 100\n")
        << "front to back; plain objects, named or not, and the board's items are left out";
    EXPECT_TRUE(stage.Find("Item")) << "left off the list, still reachable by name";
}

TEST(ScriptPlayer, TapsNamedTargetsAndWaitsForThemToShow) {
    Stage stage;
    GameObject& holder = stage.Box("holder", {0, 0, 1080, 1920});
    GameObject& ok = stage.Box("ok", {800, 1600, 200, 200}, holder);
    ok.SetActive(false);
    auto& clicks = ok.AddComponent<ClickCounter>();
    // The counter sits on the visible parent, and the hidden button is its first child. It shows
    // after 30 updates, about half a second, well inside the two seconds the script allows.
    holder.AddComponent<ShowLater>().frames = 30;

    ScriptPlayer player(*stage.app, ScriptParser::Parse("wait until @ok 2\ntap @ok\ndrag @ok 10 10\n", "s.txt"), true);
    int ended = 0;
    auto connection = player.Ended.Subscribe([&] { ++ended; });
    // 600 is a cap on frames, so a script that hangs ends in a failed Finished check instead of
    // running on.
    stage.app->Run(600);
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(clicks.clicks, 1) << "the tap reaches the named object; a drag away from it does not click";
    EXPECT_EQ(ended, 1);
    // Waiting the full 2 s would take about 120 frames. Thirty frames of waiting, one tap and a
    // 0.3 s drag stay well below 90.
    EXPECT_LT(stage.app->FramesRun(), 90) << "the wait ends when the object shows, not at its bound";
}

TEST(ScriptPlayer, AMissingTargetOrAWaitThatRunsOutStopsWithTheLine) {
    Stage stage;
    stage.Box("present", {0, 0, 100, 100});
    ScriptPlayer missing(*stage.app, ScriptParser::Parse("tap @present\nwait 0.1\ntap @shop\n", "play.txt"), true);
    try {
        stage.app->Run(600);
        FAIL() << "a target that is not on screen must stop the script";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "play.txt:3: no visible target \"@shop\"");
    }
}

TEST(ScriptPlayer, WaitUntilGivesUpAtItsBound) {
    Stage stage;
    ScriptPlayer player(*stage.app, ScriptParser::Parse("# first\nwait until @shop 1.5\n", "play.txt"), true);
    // Stage has already run a frame, so the count is taken as a difference.
    long long before = stage.app->FramesRun();
    try {
        stage.app->Run(600);
        FAIL() << "waiting for something that never shows must stop the script";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "play.txt:2: waited 1.5 s for \"@shop\" to be visible and active");
    }
    // 1.5 s at 60 frames a second is 90 frames; the margin of 2 allows for the frames in which the
    // wait starts and gives up.
    EXPECT_NEAR(static_cast<double>(stage.app->FramesRun() - before), 90, 2) << "1.5 s of frames";
}
