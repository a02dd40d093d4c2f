/*
 * Scrolls content inside a viewport by drag, wheel, glide, scrollbar or code. All of these end in
 * MoveContent, which limits the move, shifts the content's anchored position and raises
 * ValueChanged. Drags also feed a velocity that Update spends after release. LateUpdate then
 * copies the result to the scrollbar, with a flag keeping that copy from coming back as a scroll
 * request.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Replaces a viewport set earlier, so another one has to be set after Awake.
void ScrollRect::Awake() { SetViewport(&RectTransform::Of(GetGameObject())); }

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
    if (viewport && !viewport->GetGameObject().GetComponent<RectMask>()) viewport->GetGameObject().AddComponent<RectMask>();
}

void ScrollRect::SetContent(RectTransform* content) { _content = content; }

RectTransform* ScrollRect::Viewport() const { return _viewport.Get(); }

void ScrollRect::SetScrollbar(Scrollbar* scrollbar) {
    _scrollbar = scrollbar;
    if (!scrollbar) return;
    // The axis is copied here only, so Vertical must have its final value before this call. A list
    // scrolling both ways gives its bar the vertical axis.
    scrollbar->Vertical = Vertical;
    scrollbar->ValueChanged.Add(
        [this](float value) {
            if (_syncingScrollbar) return;
            // Starts from the current position so that the axis the bar does not drive keeps its
            // place.
            Vector2 position = NormalizedPosition();
            if (Vertical)
                position.y = value;
            else
                position.x = value;
            SetNormalizedPosition(position);
        },
        Life());
    UpdateScrollbar();
}

// How far the content reaches past the viewport on each axis (0 when it fits).
Vector2 ScrollRect::Overflow() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    Vector2 c = content->WorldRect().Size(), v = viewport->WorldRect().Size();
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    Rect c = content->WorldRect(), v = viewport->WorldRect();
    Vector2 overflow = Overflow();
    // Content 1000 high starting at -150 in a 600 high viewport at 0 has an overflow of 400, so
    // the position is 150 / 400 = 0.375. An axis without overflow reports 0, which also avoids
    // dividing by zero.
    return {overflow.x > 0 ? std::clamp((v.x - c.x) / overflow.x, 0.0f, 1.0f) : 0,
            overflow.y > 0 ? std::clamp((v.y - c.y) / overflow.y, 0.0f, 1.0f) : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    Rect c = content->WorldRect(), v = viewport->WorldRect();
    Vector2 overflow = Overflow();
    // The inverse of NormalizedPosition: 0.375 of an overflow of 400 puts the content's start 150
    // before the viewport's.
    Vector2 target{v.x - std::clamp(position.x, 0.0f, 1.0f) * overflow.x, v.y - std::clamp(position.y, 0.0f, 1.0f) * overflow.y};
    Vector2 delta{Horizontal ? target.x - c.x : 0, Vertical ? target.y - c.y : 0};
    MoveContent(delta);
}

Vector2 ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    if (!Horizontal) delta.x = 0;
    if (!Vertical) delta.y = 0;
    Rect c = content->WorldRect(), v = viewport->WorldRect();
    // The content may move while it still covers the viewport; a short content stays at the start.
    auto clampAxis = [](float start, float length, float viewStart, float viewLength, float move) {
        // Content 1000 long in a 600 long view at 0 may start anywhere from -400 to 0, so a move
        // of -500 from 0 is cut to -400. For content that fits, both limits are viewStart, and
        // even a zero move brings it back there.
        float lowest = length > viewLength ? viewStart + viewLength - length : viewStart;
        float target = std::clamp(start + move, lowest, viewStart);
        return target - start;
    };
    Vector2 applied{clampAxis(c.x, c.width, v.x, v.width, delta.x), clampAxis(c.y, c.height, v.y, v.height, delta.y)};
    // Listeners hear only of real moves; pushing against an edge raises nothing.
    if (applied.x != 0 || applied.y != 0) {
        content->SetAnchoredPosition(content->AnchoredPosition() + applied);
        ValueChanged.Invoke(NormalizedPosition());
    }
    return applied;
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    _dragging = true;
    // Taking hold of the list ends a running glide, and the new drag measures its speed from zero.
    _velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 moved = MoveContent(data.delta);
    float dt = Time::DeltaTime();
    // Averages the old speed with this frame's, which evens out jerky input: 10 units in 0.02 s is
    // 500 per second, so a drag starting from rest records 250. It uses the move made, not the one
    // asked for, so dragging against an edge lets the speed fade.
    if (dt > 0) _velocity = Vector2::Lerp(_velocity, moved / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    Vector2 notches = data.scrollDelta;
    // For a sideways list, one notch up (y = 1) becomes x = -1 and, negated again below, moves the
    // content right by ScrollSensitivity, towards its start.
    if (Horizontal && !Vertical && notches.x == 0) notches = {-notches.y, 0};
    // Content moves down (y grows) when the wheel turns up, as a drag downwards would.
    Vector2 delta{Horizontal ? -notches.x * ScrollSensitivity : 0, Vertical ? notches.y * ScrollSensitivity : 0};
    // A turn along a disabled axis leaves the event unused and a running glide untouched.
    if (delta.x == 0 && delta.y == 0) return;
    _velocity = {};
    MoveContent(delta);
    data.used = true;
}

void ScrollRect::Update() {
    float dt = Time::DeltaTime();
    // The velocity is left as it is while dragging, since OnDrag is still building it.
    if (_dragging || !Inertia || dt <= 0) return;
    // The decay below never quite reaches zero, so under one unit per second the glide is ended
    // outright.
    if (_velocity.Length() < 1) {
        _velocity = {};
        return;
    }
    Vector2 moved = MoveContent(_velocity * dt);
    // Raising the rate to the frame time makes the slowdown independent of frame rate: with 0.135,
    // two frames of 0.5 s keep about 0.367 each, together 0.135.
    float keep = std::pow(DecelerationRate, dt);
    // An axis that could not move has reached its edge and loses its speed, while the other glides
    // on.
    _velocity = {moved.x == 0 ? 0 : _velocity.x * keep, moved.y == 0 ? 0 : _velocity.y * keep};
}

void ScrollRect::LateUpdate() { UpdateScrollbar(); }

void ScrollRect::UpdateScrollbar() {
    Scrollbar* scrollbar = _scrollbar.Get();
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!scrollbar || !content || !viewport) return;
    float c = Vertical ? content->WorldRect().height : content->WorldRect().width;
    float v = Vertical ? viewport->WorldRect().height : viewport->WorldRect().width;
    // SetValue notifies the bar's listeners, among them the one added in SetScrollbar. Without the
    // flag, that listener would scroll the content in answer to its own position.
    _syncingScrollbar = true;
    // A 600 high view of 1000 high content gives 0.6. Content shorter than the view gives more
    // than 1, which SetSize cuts to 1.
    scrollbar->SetSize(c > 0 ? v / c : 1);
    Vector2 position = NormalizedPosition();
    scrollbar->SetValue(Vertical ? position.y : position.x);
    _syncingScrollbar = false;
}

} // namespace Engine
