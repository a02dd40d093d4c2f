#pragma once

#include "engine/events/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class RectTransform;
class Scrollbar;

// A scroll list: dragging moves the content inside the viewport, which clips it; the
// content never leaves the viewport's edges, and keeps gliding for a moment when let go.
// Normalised positions: 0 shows the start (top or left), 1 the end.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    // Fraction of the speed kept after one second of gliding.
    float DecelerationRate = 0.135f;
    // Canvas units one wheel notch moves the content.
    float ScrollSensitivity = 120;

    // The viewport gets a RectMask; by default it is this object.
    void SetViewport(RectTransform* viewport);
    void SetContent(RectTransform* content);
    void SetScrollbar(Scrollbar* scrollbar);
    RectTransform* Content() const { return _content.Get(); }
    RectTransform* Viewport() const;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool Dragging() const { return _dragging; }

    Event<Vector2> ValueChanged;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // A wheel turned up shows more of the start; a list that only scrolls sideways takes
    // the wheel's turns sideways too.
    void OnScroll(PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Moves the content by `delta` canvas units, kept inside the bounds; returns the move made.
    Vector2 MoveContent(Vector2 delta);
    Vector2 Overflow() const;
    void UpdateScrollbar();

    Ref<RectTransform> _viewport;
    Ref<RectTransform> _content;
    Ref<Scrollbar> _scrollbar;
    Vector2 _velocity;
    bool _dragging = false;
    bool _syncingScrollbar = false;
};

} // namespace Engine
