/*
 * Checks UI layout arithmetic by building small scenes and comparing the resulting rectangles with
 * values worked out by hand. The first test drives Screen through a table of window sizes; the
 * other two put RectTransforms under a Canvas and read their WorldRect. Expected positions are in
 * canvas units with y growing downwards, and the anchor test relies on a 1080 by 1920 canvas.
 * After a group is filled or a parent resized, ApplyLayoutRecursive runs on the canvas object
 * before the children are read.
 */
#include "engine/app/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// These checks are non-fatal, so a wrong rectangle reports each field that is off, tagged with
// what.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}
} // namespace

TEST(Screen, CanvasFollowsTheWindowAspectWithinItsRangeAndLetterboxesOutside) {
    EngineContext context;
    struct Case {
        int w, h;
        Vector2 canvas;
        Rect viewport;
    };
    // Within the range one canvas side grows: 900x2100 gives a height of 1080 * 2100 / 900 = 2520.
    // Beyond it the canvas stops and the viewport shrinks: 1000x1000 gives a width of 1440 * 1000
    // / 1920 = 750, leaving bars of 125.
    const Case cases[] = {
        {1080, 1920, {1080, 1920}, {0, 0, 1080, 1920}},
        {540, 960, {1080, 1920}, {0, 0, 540, 960}},
        {900, 2100, {1080, 2520}, {0, 0, 900, 2100}},            // 9:21, taller canvas
        {1500, 2000, {1440, 1920}, {0, 0, 1500, 2000}},          // 3:4, wider canvas
        {1000, 1000, {1440, 1920}, {125, 0, 750, 1000}},         // wider than 3:4: bars left and right
        {400, 1200, {1080, 2520}, {0, 133.333f, 400, 933.333f}}, // taller than 9:21: bars top and bottom
    };
    for (const Case& c : cases) {
        Screen::SetWindowSize(c.w, c.h);
        EXPECT_NEAR(Screen::CanvasSize().x, c.canvas.x, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(Screen::CanvasSize().y, c.canvas.y, 0.01) << c.w << "x" << c.h;
        ExpectRect(Screen::Viewport(), c.viewport, "viewport");
        // The round trip must undo the bars' offset as well as the scale.
        Vector2 back = Screen::WindowToCanvas(Screen::CanvasToWindow({300, 700}));
        EXPECT_NEAR(back.x, 300, 0.01);
        EXPECT_NEAR(back.y, 700, 0.01);
    }
    Screen::SetWindowSize(540, 960);
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Screen::ReferenceToWindow({1080, 1920}), (Vector2{540, 960}));
}

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    EngineContext context;
    World world;
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& panel = RectTransform::Create("panel", &canvas.GetGameObject());
    // Centred on the canvas, the panel spans x 240 to 840 and y 760 to 1160, the base for the
    // expected values below.
    panel.Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    };
    // Size is the anchor span times the panel size plus sizeDelta: with margins, 600 - 40 = 560.
    // The pivot decides which point lands on the position: bottom-right, 840 - 10 - 100 = 730.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {250, 780, 100, 50}},
        {"bottom-right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {730, 1100, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {260, 780, 560, 360}},
        {"stretched across the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {240, 765, 600, 80}},
    };
    for (const Case& c : cases) {
        RectTransform& child = RectTransform::Create(c.what, &panel.GetGameObject());
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.position);
        // No layout pass runs first, so the setters alone must bring WorldRect up to date.
        ExpectRect(child.WorldRect(), c.expected, c.what);
    }
    // Moving the transform itself moves the anchored position with it, and a resize keeps it.
    RectTransform& moved = RectTransform::Create("moved", &panel.GetGameObject());
    moved.Place({0, 0}, {0, 0}, {10, 10}, {0, 0});
    moved.GetTransform().SetLocalPosition(moved.GetTransform().LocalPosition() + Vector2{30, 40});
    EXPECT_EQ(moved.AnchoredPosition(), (Vector2{30, 40}));
    // Growing about its centre moves the panel's left edge from 240 to 140, while the top stays at
    // 760.
    panel.SetSizeDelta({800, 400});
    RectTransform::ApplyLayoutRecursive(canvas.GetGameObject());
    ExpectRect(moved.WorldRect(), {140 + 30, 760 + 40, 10, 10}, "after resize");
}

TEST(LayoutGroup, RowsColumnsAndGridsPlaceActiveChildren) {
    EngineContext context;
    World world;
    Canvas& canvas = Canvas::Create("Canvas");
    // Without the explicit return type the lambda would return a copy instead of the scene's own
    // RectTransform. Each group sits at the canvas corner, so world positions equal offsets inside
    // the group.
    auto makeGroup = [&](const char* name) -> RectTransform& {
        RectTransform& group = RectTransform::Create(name, &canvas.GetGameObject());
        group.Place({0, 0}, {0, 0}, {500, 300}, {0, 0});
        return group;
    };
    auto addChildren = [](RectTransform& group, int count) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            RectTransform& child = RectTransform::Create("c" + std::to_string(i), &group.GetGameObject());
            child.SetSizeDelta({100, 50});
            children.push_back(&child);
        }
        return children;
    };

    RectTransform& row = makeGroup("row");
    auto& h = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    h.Spacing = 10;
    h.Padding = {5, 5, 7, 7};
    auto rowChildren = addChildren(row, 3);
    // Switched off before the layout pass, so the third child takes the second slot: 5 + 100 + 10
    // = 115.
    rowChildren[1]->GetGameObject().SetActive(false);

    RectTransform& column = makeGroup("column");
    auto& v = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    v.Spacing = 4;
    v.ChildAlignment = TextAnchor::UpperCenter;
    // The height shrinks from 300 to 3 * 50 + 2 * 4 = 158.
    v.FitContent = true;
    auto columnChildren = addChildren(column, 3);

    RectTransform& grid = makeGroup("grid");
    auto& g = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    // Three cells need 440 of the 500 width and four would need 590. Index 4 is therefore column
    // 1, row 1, and the cell size replaces the child's own 100 by 50.
    g.CellSize = {140, 140};
    g.Spacing = {10, 20};
    auto gridChildren = addChildren(grid, 5);

    RectTransform::ApplyLayoutRecursive(canvas.GetGameObject());
    ExpectRect(rowChildren[0]->WorldRect(), {5, 7, 100, 50}, "row first");
    ExpectRect(rowChildren[2]->WorldRect(), {115, 7, 100, 50}, "row skips the inactive child");
    ExpectRect(columnChildren[2]->WorldRect(), {200, 108, 100, 50}, "column third, centred");
    EXPECT_NEAR(column.Size().y, 158, 0.01) << "fits its content";
    EXPECT_EQ(g.Columns(), 3);
    ExpectRect(gridChildren[4]->WorldRect(), {150, 160, 140, 140}, "grid fifth cell wraps to the second row");
}
