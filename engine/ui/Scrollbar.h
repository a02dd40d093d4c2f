#pragma once

#include "engine/events/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class RectTransform;

// A track with a handle showing which part of a scroll list is visible; dragging the
// handle scrolls. Value 0 is the start (top or left), 1 the end.
class Scrollbar : public Component, public IBeginDragHandler, public IDragHandler {
public:
    bool Vertical = true;

    void SetHandle(RectTransform* handle);
    float Value() const { return _value; }
    // Fraction of the content that is visible: the handle's length.
    float Size() const { return _size; }
    void SetValue(float value, bool notify = true);
    void SetSize(float size);

    Event<float> ValueChanged;

    void OnBeginDrag(PointerEventData& data) override {}
    void OnDrag(PointerEventData& data) override;

private:
    void PlaceHandle();

    Ref<RectTransform> _handle;
    float _value = 0;
    float _size = 1;
};

} // namespace Engine
