#include "engine/ui/Raycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Engine {

namespace {

// What a hit test needs of an object, worked out from its parent's on the way down the
// tree (the same steps, in the same order, as the transform's and the rectangle's own
// walks up to the root): the point in its own space, its scale on the canvas, and the
// size its children lay out in.
struct Place {
    Vector2 point;
    Vector2 scale;
    Vector2 childrenSize;
};

class Hits {
public:
    Hits(Vector2 point, std::vector<RaycastResult>& hits) : _point(point), _hits(hits) {}

    // The canvas's walk in drawing order, as UITree walks it.
    void Walk(Canvas& canvas) {
        GameObject& object = canvas.GetGameObject();
        const Transform& transform = object.GetTransform();
        Vector2 parentSize = Screen::CanvasSize();
        if (GameObject* parent = object.Parent()) {
            const RectTransform* parentRect = parent->GetComponent<RectTransform>();
            parentSize = parentRect ? parentRect->Size() : Vector2{};
        }
        Place place{transform.InverseTransformPoint(_point), transform.LossyScale(), {}};
        Rect everything{-1e9f, -1e9f, 2e9f, 2e9f};
        Visit(object, everything, place, parentSize, canvas, true);
    }

private:
    void Visit(GameObject& object, const Rect& clip, Place& place, Vector2 parentSize, Canvas& canvas, bool isRoot) {
        if (!object.ActiveSelf() || object.PendingDestroy()) return;
        if (!isRoot) {
            bool drawsOnItsOwn = false;
            object.ForEachComponent<Canvas>([&](const Canvas& nested) {
                if (nested.Enabled() && nested.OverrideSorting) drawsOnItsOwn = true;
            });
            if (drawsOnItsOwn) return;
        }
        // Masks only narrow the area further down: nothing below can take the point either.
        if (!clip.Contains(_point)) return;
        TestGraphics(object, place, parentSize, canvas);
        Rect childClip = clip;
        object.ForEachComponent<RectMask>([&](const RectMask& mask) {
            if (mask.Enabled()) childClip = Rect::Intersect(childClip, RectTransform::Of(object).WorldRect());
        });
        if (object.ChildCount() == 0) return;
        const RectTransform* rect = object.GetComponent<RectTransform>();
        Vector2 childrenSize = rect ? rect->SizeIn(parentSize) : Vector2{};
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            GameObject& child = *object.Child(i);
            const Transform& transform = child.GetTransform();
            Place childPlace{transform.InverseFromParent(place.point), place.scale.Scale(transform.LocalScale()), {}};
            Visit(child, childClip, childPlace, childrenSize, canvas, false);
        }
    }

    // The first graphic of the object that takes the point.
    void TestGraphics(GameObject& object, const Place& place, Vector2 parentSize, Canvas& canvas) {
        if (!object.GetComponent<Graphic>()) return;
        // Every graphic of an object has the object's rectangle: when that misses the point,
        // none of them is looked at.
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
            if (place.scale.x == 0 || place.scale.y == 0) return;
            if (!rect->LocalRectOfSize(rect->SizeIn(parentSize)).Contains(place.point)) return;
        }
        bool hit = false;
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (hit || !graphic.Enabled() || !graphic.RaycastTarget) return;
            const RectTransform& rect = graphic.Rect();
            // Scaled to nothing it covers nothing: the inverse would take every point to its pivot.
            if (place.scale.x == 0 || place.scale.y == 0) return;
            if (!rect.LocalRectOfSize(rect.SizeIn(parentSize)).Contains(place.point)) return;
            if (!CanvasGroup::BlocksRaycastsOf(object)) return;
            _hits.push_back({&object, &graphic, &canvas});
            hit = true;
        });
    }

    Vector2 _point;
    std::vector<RaycastResult>& _hits;
};

} // namespace

void Raycaster::LayoutAll(const World& world) {
    // Layout starts at each top-level object carrying a rectangle.
    world.ForEachRoot([](GameObject& root) {
        if (root.GetComponent<RectTransform>()) RectTransform::ApplyLayoutRecursive(root);
    });
}

std::vector<RaycastResult> Raycaster::RaycastAll(const World& world, Vector2 point) {
    LayoutAll(world);
    std::vector<RaycastResult> hits;
    Hits walk(point, hits);
    for (Canvas* canvas : Canvas::SortedRoots(world)) walk.Walk(*canvas);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

} // namespace Engine
