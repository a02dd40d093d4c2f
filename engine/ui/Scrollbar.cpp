/*
 * Keeps a value and a visible fraction and shows both through the handle's anchors. Each setter
 * places the handle again, and dragging goes through SetValue, so listeners hear of it like any
 * other change.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Scrollbar::SetHandle(RectTransform* handle) {
    _handle = handle;
    PlaceHandle();
}

void Scrollbar::SetValue(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    bool changed = value != _value;
    _value = value;
    PlaceHandle();
    if (changed && notify) ValueChanged.Invoke(_value);
}

void Scrollbar::SetSize(float size) {
    // The lower limit keeps a handle to grab however long the content is.
    _size = std::clamp(size, 0.05f, 1.0f);
    PlaceHandle();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    auto& track = RectTransform::Of(GetGameObject());
    // The value spans only the track the handle leaves free: on a 600 long track with size 0.25
    // that is 450, so a drag of 45 adds 0.1. A handle filling the track has nowhere to go.
    float length = (Vertical ? track.Size().y : track.Size().x) * (1 - _size);
    if (length <= 0) return;
    SetValue(_value + (Vertical ? data.delta.y : data.delta.x) / length);
}

void Scrollbar::PlaceHandle() {
    RectTransform* handle = _handle.Get();
    if (!handle) return;
    // Value 0.5 with size 0.2 puts the handle from 0.4 to 0.6 of the track.
    float start = _value * (1 - _size);
    if (Vertical)
        handle->SetAnchors({0, start}, {1, start + _size});
    else
        handle->SetAnchors({start, 0}, {start + _size, 1});
    handle->SetSizeDelta({0, 0});
    handle->SetAnchoredPosition({0, 0});
}

} // namespace Engine
