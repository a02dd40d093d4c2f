/*
 * Turns anchors, pivot, anchored position and size delta into the transform's local position, and
 * derives sizes and bounds from the same values. A setter applies the layout to its own object at
 * once; descendants follow in the recursive pass. That pass goes parent first, since a child's
 * anchors resolve against its parent's size. The last position written is remembered, so a
 * difference found later means the transform was moved directly.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Null both for a top-level object and for a parent without a rectangle; callers that treat the
// two differently check Parent() themselves.
const RectTransform* ParentRect(const GameObject& object) {
    GameObject* parent = object.Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}
} // namespace

RectTransform& RectTransform::Create(const std::string& name, GameObject* parent) {
    GameObject& object = GameObject::Create(name, parent);
    return object.AddComponent<RectTransform>();
}

// May add a component to the object; use GetComponent where a lookup must not change it.
RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

Vector2 RectTransform::ParentSize() const {
    GameObject& object = GetGameObject();
    // Top-level objects measure against the canvas, while a parent without a rectangle counts as
    // size zero.
    if (!object.Parent()) return Screen::CanvasSize();
    const RectTransform* parent = ParentRect(object);
    return parent ? parent->Size() : Vector2{};
}

// Where the anchors put the pivot before the anchored position, in the parent's local space.
Vector2 RectTransform::AnchorReference(Vector2 parentSize, Vector2 parentMin) const {
    Vector2 anchorMin = parentMin + _anchorMin.Scale(parentSize);
    Vector2 anchorMax = parentMin + _anchorMax.Scale(parentSize);
    // Parent width 200 starting at -100 with anchors 0.25 and 0.75 gives -50 and 50; pivot 0.5
    // then lands on 0. When the anchors coincide, the pivot has no effect here.
    return anchorMin + (anchorMax - anchorMin).Scale(_pivot);
}

Vector2 RectTransform::Size() const { return SizeIn(ParentSize()); }

Rect RectTransform::LocalRect() const { return LocalRectOfSize(Size()); }

Rect RectTransform::WorldRect() const {
    Rect local = LocalRect();
    const Transform& transform = GetTransform();
    Vector2 corners[4] = {transform.TransformPoint(local.Min()), transform.TransformPoint({local.XMax(), local.y}),
                          transform.TransformPoint(local.Max()), transform.TransformPoint({local.x, local.YMax()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    // A negative scale swaps the corners, so the bounds are taken over all four.
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 canvasPoint) const {
    // Scaled to nothing it covers nothing: the inverse would take every point to its pivot.
    Vector2 scale = GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    return LocalRect().Contains(GetTransform().InverseTransformPoint(canvasPoint));
}

void RectTransform::SyncFromTransform() {
    // Someone moved the transform itself since the last layout: keep that offset.
    Vector2 local = GetTransform().LocalPosition();
    // With the last layout at x 10 and the transform now at 15, 5 is added. Before the first
    // layout there is no baseline, so nothing is.
    if (_applied && !(local == _appliedLocal)) _anchoredPosition += local - _appliedLocal;
}

Vector2 RectTransform::AnchoredPosition() {
    SyncFromTransform();
    // The position just absorbed becomes the new baseline, so reading twice does not add the same
    // offset twice.
    _appliedLocal = GetTransform().LocalPosition();
    _applied = true;
    return _anchoredPosition;
}

void RectTransform::Reparent(GameObject& object, GameObject* parent, bool worldPositionStays) {
    // Read before the parent changes, while the position still reflects the old one.
    Vector2 world = object.GetTransform().Position();
    object.SetParent(parent, false);
    if (auto* rect = object.GetComponent<RectTransform>()) {
        // The last layout was in the old parent's space: start over in the new one.
        rect->_applied = false;
        rect->ApplyLayout();
    }
    // Comes last because ApplyLayout would overwrite it. For an object with a rectangle, the next
    // sync takes the difference into the anchored position.
    if (worldPositionStays) object.GetTransform().SetPosition(world);
}

void RectTransform::ApplyLayout() {
    Vector2 parentMin;
    // Local space has its origin at the parent's pivot, so anchors must be measured from the
    // parent's top-left corner. Without a parent rectangle this stays (0, 0).
    if (const RectTransform* parent = ParentRect(GetGameObject())) parentMin = parent->LocalRect().Min();
    ApplyLayoutIn(ParentSize(), parentMin);
}

void RectTransform::ApplyLayoutIn(Vector2 parentSize, Vector2 parentMin) {
    // Must precede the write below, which would otherwise wipe out a direct move of the transform.
    SyncFromTransform();
    Vector2 local = AnchorReference(parentSize, parentMin) + _anchoredPosition;
    GetTransform().SetLocalPosition(local);
    _appliedLocal = local;
    _applied = true;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SyncFromTransform();
    _anchorMin = value;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SyncFromTransform();
    _anchorMax = value;
    ApplyLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncFromTransform();
    _anchorMin = min;
    _anchorMax = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 value) {
    SyncFromTransform();
    _pivot = value;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SyncFromTransform();
    _anchoredPosition = value;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SyncFromTransform();
    _sizeDelta = value;
    ApplyLayout();
}

void RectTransform::SetSize(Vector2 size) {
    SyncFromTransform();
    // Solves the size formula for the delta: parent width 400, anchors 0 and 0.5 and a wanted 250
    // give 250 - 200 = 50. The size still follows the parent later: at width 600 it becomes 350.
    _sizeDelta = size - ParentSize().Scale(_anchorMax - _anchorMin);
    ApplyLayout();
}

void RectTransform::Stretch() {
    SyncFromTransform();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _anchoredPosition = {0, 0};
    // With anchors spanning the whole parent, a zero delta makes the size equal to the parent's.
    _sizeDelta = {0, 0};
    ApplyLayout();
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    SyncFromTransform();
    // Coinciding anchors cancel the parent's share of the size, so the delta set below is the size
    // itself.
    _anchorMin = _anchorMax = anchor;
    _pivot = pivot;
    _anchoredPosition = position;
    _sizeDelta = size;
    ApplyLayout();
}

void RectTransform::ApplyLayoutRecursive(GameObject& object) {
    if (!object.ActiveSelf()) return;
    // Only the starting object looks up its parent; LayOut then hands size and corner down instead
    // of walking up for each descendant as Size() does.
    Vector2 parentSize = Screen::CanvasSize(), parentMin;
    if (object.Parent()) {
        const RectTransform* parent = ParentRect(object);
        parentSize = parent ? parent->Size() : Vector2{};
        if (parent) parentMin = parent->LocalRect().Min();
    }
    LayOut(object, parentSize, parentMin);
}

void RectTransform::LayOut(GameObject& object, Vector2 parentSize, Vector2 parentMin) {
    if (!object.ActiveSelf()) return;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect) rect->ApplyLayoutIn(parentSize, parentMin);
    // Groups place their children before the children lay out their own children.
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->Enabled()) group->Arrange();
    // The size as Size() gives it, once the groups have fitted it to their content; an
    // object without a rectangle gives its children none.
    Vector2 size, min;
    if (rect) {
        size = parentSize.Scale(rect->_anchorMax - rect->_anchorMin) + rect->_sizeDelta;
        // The top-left corner lies the pivot's share before the origin: size (200, 100) with pivot
        // (0.5, 0.5) gives (-100, -50).
        min = Vector2{-rect->_pivot.x * size.x, -rect->_pivot.y * size.y};
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) LayOut(*object.Child(i), size, min);
}

} // namespace Engine
