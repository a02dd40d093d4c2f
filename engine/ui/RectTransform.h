#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

#include <string>

namespace Engine {

class GameObject;

// The layout rectangle of an interface object, in canvas units (y down).
// Anchors are fractions of the parent's rectangle ((0,0) top-left, (1,1) bottom-right);
// the pivot is a fraction of the object's own rectangle and is where its transform's
// position lies. Size = parent size * (anchorMax - anchorMin) + sizeDelta.
// The transform's local position follows from the anchored position; moving the
// transform directly (tweens, drags) moves the anchored position along.
class RectTransform : public Component {
public:
    // A new object with a rectangle under `parent` (or at the scene root).
    static RectTransform& Create(const std::string& name, GameObject* parent = nullptr);
    // The object's rectangle, added when missing.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition();
    Vector2 SizeDelta() const { return _sizeDelta; }

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // Sets the size along the anchors (sizeDelta is adjusted for stretched anchors).
    void SetSize(Vector2 size);
    // Anchors (0,0)-(1,1), no offsets: covers the parent.
    void Stretch();
    // Anchors and pivot at one point of the parent, at `position` from it, of `size`.
    void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});

    // Size in own units.
    Vector2 Size() const;
    // The size in a parent of that size.
    Vector2 SizeIn(Vector2 parentSize) const { return parentSize.Scale(_anchorMax - _anchorMin) + _sizeDelta; }
    // Own rectangle in local coordinates (the pivot is the origin).
    Rect LocalRect() const;
    Rect LocalRectOfSize(Vector2 size) const { return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y}; }
    // Axis-aligned bounds of the rectangle on the canvas (ignores rotation).
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vector2 canvasPoint) const;

    // Recomputes the local position from the anchors; done for the whole tree before
    // drawing and hit tests.
    void ApplyLayout();
    // ApplyLayout for this object and everything below it.
    static void ApplyLayoutRecursive(GameObject& object);
    // GameObject::SetParent for an object with a rectangle: its anchored position then
    // means the same in the new parent, so the next layout does not shift it. With
    // `worldPositionStays` it keeps its place on the canvas.
    static void Reparent(GameObject& object, GameObject* parent, bool worldPositionStays);

private:
    Vector2 ParentSize() const;
    // Where the anchors put the pivot in a parent of that size whose rectangle starts at `parentMin`.
    Vector2 AnchorReference(Vector2 parentSize, Vector2 parentMin) const;
    void ApplyLayoutIn(Vector2 parentSize, Vector2 parentMin);
    // The tree walk of ApplyLayoutRecursive, each parent's size worked out once on the way down.
    static void LayOut(GameObject& object, Vector2 parentSize, Vector2 parentMin);
    void SyncFromTransform();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Vector2 _appliedLocal;
    bool _applied = false;
};

} // namespace Engine
