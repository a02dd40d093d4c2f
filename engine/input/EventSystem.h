#pragma once

#include "engine/backend/InputEvent.h"
#include "engine/events/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"
#include "engine/ui/Raycaster.h"

#include <vector>

namespace Engine {

class EngineContext;

// Turns pointer input into pointer events for interface objects: down and up go to the
// object pressed, click when the pointer is released over the object it pressed and no
// drag began, begin-drag once the pointer has moved DragThreshold canvas units, then
// drag and end-drag to the object the drag began on wherever the pointer goes.
// One pointer only. Disabled, it sends nothing (the touch lock); disabling it mid-press
// ends the press and any drag without a click.
class EventSystem : public Component {
public:
    // The event system of the current engine context that is enabled, or the latest one created.
    static EventSystem* Current();

    float DragThreshold = 12;

    // Input from the backend (window pixels); the application feeds it automatically.
    void ProcessEvent(const InputEvent& event);
    // The same in canvas units (tests, scripts).
    void PointerDown(Vector2 canvasPoint);
    void PointerMove(Vector2 canvasPoint);
    void PointerUp(Vector2 canvasPoint);
    // Wheel notches over the point go to the nearest scroll handler there.
    void Scroll(Vector2 canvasPoint, Vector2 notches);

    std::vector<RaycastResult> RaycastAll(Vector2 canvasPoint) const;
    bool IsPointerOverInterface(Vector2 canvasPoint) const { return !RaycastAll(canvasPoint).empty(); }
    bool Pressed() const { return _pressed; }
    const PointerEventData& Pointer() const { return _pointer; }

    // The back key, whether or not the system is enabled.
    Event<> BackKeyPressed;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CancelPress();

    PointerEventData _pointer;
    bool _pressed = false;
    // The context it was awoken in, which lists it until it is destroyed.
    EngineContext* _context = nullptr;
};

} // namespace Engine
