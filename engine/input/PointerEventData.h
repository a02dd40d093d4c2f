#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

// The pointer as the event system sees it, passed to every handler. Canvas units.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous event.
    Vector2 delta;
    // Wheel notches of a scroll event (see IScrollHandler).
    Vector2 scrollDelta;
    // The object the press went to, the one that receives the drag, the one under the pointer.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler that sets this stops the event from reaching objects further up.
    bool used = false;
};

} // namespace Engine
