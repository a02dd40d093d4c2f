/*
 * Drives the event system through a headless application and checks which objects a point hits,
 * which pointer events they get, and how buttons and scroll lists respond. Stage builds the
 * application, an EventSystem and a canvas; Box adds rectangles whose Recorder components write to
 * the stage's log. Input goes in through the backend and is handled in the app step that follows,
 * while RaycastAll is asked directly. WheelStage adds two scroll lists to the same setup for the
 * mouse wheel tests.
 */
#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records every pointer event it receives, tagged with its object's name.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Belongs to the stage and must be set before an event arrives, because Note uses it
    // unchecked; Box sets it as it adds the component.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(GetGameObject().Name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

struct Stage {
    // Declared before app, so it outlives the application that is given its address.
    MemoryKeyValueStore store;
    HeadlessBackend* backend = nullptr;
    std::unique_ptr<Application> app;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;

    // The raw backend pointer is taken before ownership moves into the application; Send needs it
    // afterwards to inject input. The scene objects are created once the application exists.
    Stage() {
        auto owned = std::make_unique<HeadlessBackend>();
        backend = owned.get();
        app = std::make_unique<Application>(std::move(owned), &store);
        events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas = &Canvas::Create("Canvas");
    }

    // The rectangle is relative to the parent, or to the main canvas when none is given: a child
    // at 10,10 inside a box at 100,100 starts at 110,110. The Image is what the raycast hits, the
    // Recorder is what receives the events.
    RectTransform& Box(const std::string& name, Rect rect, GameObject* parent = nullptr) {
        RectTransform& box = RectTransform::Create(name, parent ? parent : &canvas->GetGameObject());
        box.Place({0, 0}, rect.Min(), rect.Size(), {0, 0});
        box.GetGameObject().AddComponent<Image>();
        box.GetGameObject().AddComponent<Recorder>().log = &log;
        return box;
    }

    // Steps the application once per event, so a press and a release are handled in separate
    // frames and the log can be checked between them.
    void Send(InputEvent::Type type, Vector2 point) {
        backend->Inject({type, point});
        app->Step();
    }
};

// Keeps the order of the hits, so a comparison also checks what lies in front.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) names.push_back(hit.gameObject->Name());
    return names;
}

} // namespace

TEST(EventSystem, HitsFrontToBackAcrossSiblingsCanvasesAndSortingLayers) {
    Stage s;
    s.Box("back", {0, 0, 500, 500});
    RectTransform& front = s.Box("front", {100, 100, 200, 200});
    s.Box("child", {10, 10, 50, 50}, &front.GetGameObject());
    // The sorting layer puts this canvas in front of the main one, although its order is 0.
    Canvas& windows = Canvas::Create("Windows", "Windows", 0);
    s.Box("window", {0, 0, 150, 150}, &windows.GetGameObject());
    // A later canvas with a lower order still draws behind.
    Canvas& low = Canvas::Create("Low", "Default", -5);
    s.Box("low", {0, 0, 1080, 1920}, &low.GetGameObject());

    struct Case {
        Vector2 point;
        std::vector<std::string> expected;
    };
    // At 120,120 all five overlap: the window comes first by its layer, then the child before its
    // parent, then the earlier sibling, and last the canvas with order -5.
    const Case cases[] = {
        {{120, 120}, {"window", "child", "front", "back", "low"}},
        {{250, 250}, {"front", "back", "low"}},
        {{400, 50}, {"back", "low"}},
        {{900, 1800}, {"low"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(s.events->RaycastAll(c.point)), c.expected) << c.point.x << "," << c.point.y;
}

TEST(EventSystem, GroupsThatDoNotBlockLetPointsThroughAndInactiveObjectsAreNotHit) {
    Stage s;
    s.Box("board", {0, 0, 1080, 1920});
    RectTransform& overlay = s.Box("overlay", {0, 0, 1080, 1920});
    CanvasGroup& group = overlay.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& hint = s.Box("hint", {0, 0, 200, 200}, &overlay.GetGameObject());
    RectTransform& hidden = s.Box("hidden", {0, 0, 300, 300});
    // Created last and covering the tested point, so it would be the first hit if it were active.
    hidden.GetGameObject().SetActive(false);
    hint.GetGameObject().GetComponent<Image>()->RaycastTarget = true;

    EXPECT_EQ(Names(s.events->RaycastAll({50, 50})), (std::vector<std::string>{"hint", "overlay", "board"}));
    group.BlocksRaycasts = false;
    EXPECT_EQ(Names(s.events->RaycastAll({50, 50})), (std::vector<std::string>{"board"}))
        << "the whole subtree passes input through";
    // Blocking is switched back on with the alpha at 0, so this shows that visibility plays no
    // part in the hit.
    group.Alpha = 0;
    group.BlocksRaycasts = true;
    EXPECT_EQ(Names(s.events->RaycastAll({50, 50})).front(), "hint") << "an invisible group still blocks";
    // Unlike the group's switch, this affects one image and not the subtree. The point 500,500
    // lies outside the hint, so the board is all that remains.
    overlay.GetGameObject().GetComponent<Image>()->RaycastTarget = false;
    EXPECT_EQ(Names(s.events->RaycastAll({500, 500})), (std::vector<std::string>{"board"}));
}

// Something scaled to nothing (a reward item waiting to appear) takes no touch anywhere,
// on its own or under a parent scaled to nothing.
TEST(EventSystem, AnObjectScaledToNothingIsNotHit) {
    Stage s;
    s.Box("board", {0, 0, 1080, 1920});
    RectTransform& item = s.Box("item", {100, 100, 140, 140});
    RectTransform& parent = s.Box("parent", {600, 600, 200, 200});
    s.Box("child", {10, 10, 100, 100}, &parent.GetGameObject());
    item.GetTransform().SetLocalScale({0, 0});
    // Flat along one axis is enough to have no area, and the child, at full scale itself, vanishes
    // with its parent.
    parent.GetTransform().SetLocalScale({1, 0});
    // A zero scale cannot be inverted, so a careless mapping into local space could report hits in
    // odd places. The points therefore cover the item's centre, a spot outside both objects, and
    // one that parent and child would both cover at full scale.
    for (Vector2 point : {Vector2{170, 170}, Vector2{900, 900}, Vector2{650, 650}})
        EXPECT_EQ(Names(s.events->RaycastAll(point)), (std::vector<std::string>{"board"})) << point.x << "," << point.y;
    item.GetTransform().SetLocalScale({1, 1});
    EXPECT_EQ(Names(s.events->RaycastAll({170, 170})), (std::vector<std::string>{"item", "board"}));
}

// The raycast works each object's place out on its way down the tree; it must agree with
// each rectangle's own test, which walks up to the root: under a turned and scaled parent,
// a stretched child, an object without a rectangle in between, and a canvas of its own.
TEST(EventSystem, HitsUnderTurnedScaledAndStretchedParentsAgreeWithEachRectangle) {
    Stage s;
    RectTransform& panel = s.Box("panel", {200, 300, 400, 300});
    panel.GetTransform().SetLocalRotation(30);
    panel.GetTransform().SetLocalScale({1.5f, 0.8f});
    RectTransform& inner = RectTransform::Create("inner", &panel.GetGameObject());
    inner.SetAnchors({0.2f, 0.3f}, {0.8f, 0.9f});
    inner.SetSizeDelta({-20, 10});
    inner.GetGameObject().AddComponent<Image>();
    // A plain object without a rectangle; its offset and scale must still be passed on to the box
    // below it.
    GameObject& plain = GameObject::Create("plain", &panel.GetGameObject());
    plain.GetTransform().SetLocalPosition({30, 40});
    plain.GetTransform().SetLocalScale({2, 2});
    s.Box("underPlain", {10, 10, 60, 40}, &plain);
    RectTransform& own = RectTransform::Create("own", &panel.GetGameObject());
    own.Place({1, 1}, {-50, -50}, {120, 90});
    own.GetTransform().SetLocalRotation(-45);
    // A canvas with its own sorting inside the turned panel: its contents are ordered separately
    // but still take their place from the parents above.
    Canvas& nested = own.GetGameObject().AddComponent<Canvas>();
    nested.OverrideSorting = true;
    nested.SortingOrder = 3;
    RectTransform& nestedBox = s.Box("nestedBox", {0, 0, 0, 0}, &own.GetGameObject());
    nestedBox.Stretch();

    const RectTransform* rects[] = {&panel, &inner, &nestedBox, plain.Child(0)->GetComponent<RectTransform>()};
    std::map<std::string, int> hitsOf;
    // A grid with a step of 13 gives 84 columns by 77 rows, 6468 points, enough to cross the
    // slanted edges in many places.
    for (float y = 0; y < 1000; y += 13)
        for (float x = 0; x < 1080; x += 13) {
            std::vector<std::string> expected;
            for (const RectTransform* rect : rects)
                if (rect->ContainsWorldPoint({x, y})) expected.push_back(rect->GetGameObject().Name());
            std::vector<std::string> found = Names(s.events->RaycastAll({x, y}));
            // ContainsWorldPoint says nothing about drawing order, so both lists are sorted and
            // compared as sets.
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            // Stops at the first difference, as one wrong transform could otherwise report
            // thousands of points.
            ASSERT_EQ(found, expected) << x << "," << y;
            for (const std::string& name : found) ++hitsOf[name];
        }
    // Guards against empty agreement: if both methods missed an object everywhere, the comparison
    // above would still pass.
    for (const char* name : {"panel", "inner", "underPlain", "nestedBox"}) EXPECT_GT(hitsOf[name], 10) << name;
}

TEST(EventSystem, TapClicksTheObjectPressedButNotWhenReleasedElsewhere) {
    Stage s;
    s.Box("a", {0, 0, 300, 300});
    s.Box("b", {400, 0, 300, 300});
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    // Five units from the press and still on the same box, so the tap counts.
    s.Send(InputEvent::Type::PointerUp, {105, 100});
    EXPECT_EQ(s.log, (std::vector<std::string>{"a:down", "a:up", "a:click"}));

    s.log.clear();
    // Far beyond the 400 units moved next, so the missing click is due to the release over another
    // box and not to a drag.
    s.events->DragThreshold = 1e6f;
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    s.Send(InputEvent::Type::PointerUp, {500, 100});
    EXPECT_EQ(s.log, (std::vector<std::string>{"a:down", "a:up"})) << "release over another object: no click";
}

TEST(EventSystem, DragBeginsPastTheThresholdAndStaysWithItsObject) {
    Stage s;
    s.Box("item", {0, 0, 200, 200});
    s.Box("cell", {600, 0, 200, 200});
    s.events->DragThreshold = 20;
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    // 10 units from the press, under the threshold of 20. The move to 130 makes it 30, and that
    // single step brings both the begin and the first drag event.
    s.Send(InputEvent::Type::PointerMove, {110, 100});
    EXPECT_EQ(s.log, (std::vector<std::string>{"item:down"})) << "under the threshold nothing drags";
    // The held state and the position follow the pointer even while no drag has begun.
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{110, 100}));
    s.Send(InputEvent::Type::PointerMove, {130, 100});
    s.Send(InputEvent::Type::PointerMove, {650, 100});
    s.Send(InputEvent::Type::PointerUp, {650, 100});
    EXPECT_EQ(s.log, (std::vector<std::string>{"item:down", "item:begin", "item:drag", "item:drag", "item:up", "item:end"}))
        << "no click after a drag; the cell under the pointer gets nothing";
    EXPECT_FALSE(Input::PointerHeld());
}

TEST(EventSystem, DisabledSystemSendsNothingAndEndsTheDragInProgress) {
    Stage s;
    s.Box("item", {0, 0, 200, 200});
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    s.Send(InputEvent::Type::PointerMove, {180, 100});
    // No step runs between this call and the check, so the closing up and end events are sent from
    // within SetEnabled.
    s.events->SetEnabled(false);
    EXPECT_EQ(s.log, (std::vector<std::string>{"item:down", "item:begin", "item:drag", "item:up", "item:end"}));
    s.log.clear();
    // The release belonging to the interrupted press, then a complete tap. Neither may reach the
    // item, which already had its up event.
    s.Send(InputEvent::Type::PointerUp, {180, 100});
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    s.Send(InputEvent::Type::PointerUp, {100, 100});
    EXPECT_TRUE(s.log.empty());
    s.events->SetEnabled(true);
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    s.Send(InputEvent::Type::PointerUp, {100, 100});
    EXPECT_EQ(s.log, (std::vector<std::string>{"item:down", "item:up", "item:click"}));
}

TEST(EventSystem, ButtonsRespectInteractableAndGroupsAndScrollListsTakeDragsFromTheirButtons) {
    Stage s;
    RectTransform& list = RectTransform::Create("list", &s.canvas->GetGameObject());
    list.Place({0, 0}, {0, 0}, {400, 400}, {0, 0});
    list.GetGameObject().AddComponent<Image>();
    ScrollRect& scroll = list.GetGameObject().AddComponent<ScrollRect>();
    // Without this the content could keep moving after the release, and the exact positions below
    // would not hold.
    scroll.Inertia = false;
    RectTransform& content = RectTransform::Create("content", &list.GetGameObject());
    content.Place({0, 0}, {0, 0}, {400, 1200}, {0, 0});
    scroll.SetContent(&content);
    RectTransform& buttonRect = RectTransform::Create("button", &content.GetGameObject());
    buttonRect.Place({0, 0}, {0, 0}, {400, 400}, {0, 0});
    buttonRect.GetGameObject().AddComponent<Image>();
    Button& button = buttonRect.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.Clicked.Add([&] { ++clicks; });

    s.Send(InputEvent::Type::PointerDown, {100, 100});
    s.Send(InputEvent::Type::PointerUp, {100, 100});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    s.Send(InputEvent::Type::PointerUp, {100, 100});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    // The group sits on the list, two levels above the button, so its setting has to be found by
    // looking up through the parents.
    list.GetGameObject().AddComponent<CanvasGroup>().Interactable = false;
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    s.Send(InputEvent::Type::PointerUp, {100, 100});
    EXPECT_EQ(clicks, 1) << "a non-interactable group above disables the button";
    // Switched back on, so the missing click in the drag below cannot be put down to the disabled
    // group.
    list.GetGameObject().GetComponent<CanvasGroup>()->Interactable = true;

    // Dragging on the button scrolls the list and does not click.
    s.Send(InputEvent::Type::PointerDown, {100, 300});
    s.Send(InputEvent::Type::PointerMove, {100, 200});
    s.Send(InputEvent::Type::PointerMove, {100, 100});
    s.Send(InputEvent::Type::PointerUp, {100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content.WorldRect().y, -200, 0.01);
    // The content can travel 1200 - 400 = 800, and 200 of that has been scrolled, which gives
    // 0.25.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 200.0f / 800.0f, 1e-4);
    // The content never leaves the viewport's edge.
    s.Send(InputEvent::Type::PointerDown, {100, 100});
    // A pull of 1400 upwards against the 200 available; the content stops at 0.
    s.Send(InputEvent::Type::PointerMove, {100, 1500});
    s.Send(InputEvent::Type::PointerUp, {100, 1500});
    EXPECT_NEAR(content.WorldRect().y, 0, 0.01);
}

namespace {

// A 400 x 400 list over 1200 of content, and a sideways one over 1200 wide.
struct WheelStage : Stage {
    ScrollRect* vertical = nullptr;
    ScrollRect* sideways = nullptr;
    RectTransform* tall = nullptr;
    RectTransform* wide = nullptr;

    WheelStage() {
        vertical = &List("list", {0, 0}, {400, 1200}, tall);
        sideways = &List("strip", {500, 0}, {1200, 400}, wide);
        // With vertical scrolling off, this list has one axis to move along, so an ordinary wheel
        // turn has to act on that one.
        sideways->Horizontal = true;
        sideways->Vertical = false;
    }
    // Builds a viewport of 400 x 400 at the given place with content of its own size. The content
    // pointer is passed by reference, so the caller's member is filled in here.
    ScrollRect& List(const std::string& name, Vector2 at, Vector2 contentSize, RectTransform*& content) {
        RectTransform& list = RectTransform::Create(name, &canvas->GetGameObject());
        list.Place({0, 0}, at, {400, 400}, {0, 0});
        list.GetGameObject().AddComponent<Image>();
        ScrollRect& scroll = list.GetGameObject().AddComponent<ScrollRect>();
        scroll.Inertia = false;
        content = &RectTransform::Create(name + "-content", &list.GetGameObject());
        content->Place({0, 0}, {0, 0}, contentSize, {0, 0});
        // The wheel reaches the list through what it shows.
        content->GetGameObject().AddComponent<Image>();
        scroll.SetContent(content);
        return scroll;
    }
    // A positive y in the notches turns the wheel up, a negative one down. Fractions are allowed,
    // as a touchpad sends them.
    void Wheel(Vector2 point, Vector2 notches) {
        InputEvent event{InputEvent::Type::Scroll, point};
        event.scroll = notches;
        backend->Inject(event);
        app->Step();
    }
};

} // namespace

TEST(MouseWheel, TurnsTheListUnderThePointerWithinItsEnds) {
    WheelStage s;
    s.Wheel({100, 100}, {0, -1});
    EXPECT_FLOAT_EQ(s.tall->WorldRect().y, -s.vertical->ScrollSensitivity) << "down shows more of the end";
    // Two notches up after one down would overshoot by one, so this reaches the stop at the start.
    s.Wheel({100, 100}, {0, 2});
    EXPECT_FLOAT_EQ(s.tall->WorldRect().y, 0) << "up stops at the start";
    // The stop is at 400 - 1200 = -800. Twenty notches get there as long as the sensitivity is at
    // least 40.
    s.Wheel({100, 100}, {0, -20});
    EXPECT_FLOAT_EQ(s.tall->WorldRect().y, -800) << "down stops where the end shows";
    EXPECT_FLOAT_EQ(s.wide->WorldRect().x, 500) << "the other list did not move";
}

TEST(MouseWheel, ASidewaysListTakesTheWheelSidewaysAndTheTouchpadsSwipe) {
    WheelStage s;
    s.Wheel({600, 100}, {0, -1});
    EXPECT_FLOAT_EQ(s.wide->WorldRect().x, 500 - s.sideways->ScrollSensitivity);
    // Half a notch sideways takes back half of the step before, which leaves the strip half a step
    // from its start at 500.
    s.Wheel({600, 100}, {-0.5f, 0});
    EXPECT_FLOAT_EQ(s.wide->WorldRect().x, 500 - s.sideways->ScrollSensitivity * 0.5f) << "a swipe to the left goes back";
    // Both lists end at a height of 400, so this point is above them.
    s.Wheel({100, 700}, {0, -3});
    EXPECT_FLOAT_EQ(s.tall->WorldRect().y, 0) << "nothing under the pointer: nothing moves";
}

TEST(MouseWheel, TheTouchLockHoldsTheWheelToo) {
    WheelStage s;
    // Disabling the event system is the touch lock; the wheel event is still injected and stepped,
    // but the list must stay where it is.
    s.events->SetEnabled(false);
    s.Wheel({100, 100}, {0, -1});
    EXPECT_FLOAT_EQ(s.tall->WorldRect().y, 0);
}
