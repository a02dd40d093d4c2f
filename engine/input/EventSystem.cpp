/*
 * Turns window input into calls on the handler components of scene objects. Awake ties
 * ProcessEvent to the application's input event; ProcessEvent converts the position to canvas
 * units and passes it to the method for its type. PointerDown stores the press and drag targets in
 * _pointer, PointerMove decides when a drag begins, and PointerUp or CancelPress sends the closing
 * events and clears the targets. _pressed marks the time between, and the steps outside it do
 * nothing or only track the position.
 */
#include "engine/input/EventSystem.h"

#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
// Disabled components do not count, so an object whose only receiver is disabled is passed over
// and the search goes on to its parent.
template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (auto& component : object.Components())
        if (component->Enabled() && dynamic_cast<Handler*>(component.get())) return true;
    return false;
}

// The nearest object from `start` up that receives `Handler`.
template <typename Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->Parent())
        if (object->ActiveInHierarchy() && HasHandler<Handler>(*object)) return object;
    return nullptr;
}

// Calls every enabled receiver on one object. They are gathered first because a handler may add or
// destroy components while the calls run; the life token then skips those destroyed meanwhile.
// Enabled() is read only while gathering, so a receiver disabled by an earlier one is still
// called.
template <typename Handler, typename Call>
void Execute(GameObject* object, Call call) {
    if (!object || !object->ActiveInHierarchy()) return;
    std::vector<std::pair<Handler*, std::weak_ptr<void>>> receivers;
    for (auto& component : object->Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->Enabled())
            receivers.emplace_back(handler, component->Life());
    for (auto& [handler, life] : receivers)
        if (!life.expired()) call(*handler);
}

// Returns the object chosen before the calls, or null when nothing from `start` upwards receives
// the event.
template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = FindHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
}
} // namespace

EventSystem* EventSystem::Current() {
    EngineContext* context = EngineContext::Find();
    if (!context) return nullptr;
    const auto& systems = context->EventSystems();
    // Searched from the back because Awake appends: the newest enabled system wins, and the newest
    // of all is the fallback when none is enabled.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return *it;
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::Awake() {
    _context = &EngineContext::Current();
    _context->EventSystems().push_back(this);
    // Tied to Life(), so the subscription ends with this component and the captured `this` is not
    // used after it.
    if (Application* app = Application::Current())
        app->InputReceived.Add([this](const InputEvent& event) { ProcessEvent(event); }, Life());
}

void EventSystem::OnEnable() {}

// Once disabled, ProcessEvent drops the release, so an open press has to be closed here.
void EventSystem::OnDisable() { CancelPress(); }

void EventSystem::OnDestroy() {
    // The context is null when Awake has not run, and then there is no list to leave.
    if (!_context) return;
    auto& systems = _context->EventSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 canvasPoint) const {
    return Raycaster::RaycastAll(World::Current(), canvasPoint);
}

void EventSystem::ProcessEvent(const InputEvent& event) {
    if (event.type == InputEvent::Type::Back) {
        BackKeyPressed.Invoke();
        return;
    }
    if (!IsActiveAndEnabled()) return;
    Vector2 point = Screen::WindowToCanvas(event.position);
    switch (event.type) {
    case InputEvent::Type::PointerDown: PointerDown(point); break;
    case InputEvent::Type::PointerMove: PointerMove(point); break;
    case InputEvent::Type::PointerUp: PointerUp(point); break;
    case InputEvent::Type::Scroll: Scroll(point, event.scroll); break;
    case InputEvent::Type::FocusLost: CancelPress(); break;
    default: break;
    }
}

void EventSystem::Scroll(Vector2 point, Vector2 notches) {
    if (!IsActiveAndEnabled()) return;
    auto hits = RaycastAll(point);
    // Uses its own data rather than _pointer, so scrolling during a press leaves the drag state
    // alone.
    PointerEventData data;
    data.position = point;
    data.scrollDelta = notches;
    data.pointerEnter = hits.empty() ? nullptr : hits.front().gameObject;
    ExecuteHierarchy<IScrollHandler>(hits.empty() ? nullptr : hits.front().gameObject,
                                     [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::PointerDown(Vector2 point) {
    if (!IsActiveAndEnabled()) return;
    // A second press without a release first finishes the earlier one at its last known position,
    // which may also deliver its click.
    if (_pressed) PointerUp(_pointer.position);
    auto hits = RaycastAll(point);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    _pointer = PointerEventData{};
    _pointer.position = _pointer.pressPosition = point;
    _pointer.pointerEnter = hit;
    _pointer.eligibleForClick = true;
    _pressed = true;

    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    // Objects that only take clicks are pressed too.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    _pointer.pointerPress = press;
    // Looked up separately from the press target, so the two may differ: with a button inside a
    // draggable list, the button takes the press and the list takes the drag.
    _pointer.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::PointerMove(Vector2 point) {
    if (!IsActiveAndEnabled()) return;
    // Tracked even without a press, so the next delta starts from the latest position.
    _pointer.delta = point - _pointer.position;
    _pointer.position = point;
    if (!_pressed) return;
    GameObject* drag = _pointer.pointerDrag.Get();
    if (!drag) return;
    // With the default threshold of 12, a press at x = 100 moved straight to 108 stays a press; at
    // 112 the distance is exactly 12 and the drag begins.
    if (!_pointer.dragging && Vector2::Distance(point, _pointer.pressPosition) >= DragThreshold) {
        _pointer.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        // A drag that began elsewhere than the press cancels the press: no click follows.
        if (_pointer.pointerPress.Get() != drag) {
            // The pressed object gets its up event now. Clearing the reference afterwards keeps
            // PointerUp from sending it a second one.
            Execute<IPointerUpHandler>(_pointer.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
            _pointer.pointerPress = nullptr;
        }
        _pointer.eligibleForClick = false;
    }
    // The target is read again because OnBeginDrag may have destroyed it or ended the press. The
    // move that begins a drag also delivers the first OnDrag.
    if (_pointer.dragging && (drag = _pointer.pointerDrag.Get()))
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::PointerUp(Vector2 point) {
    if (!_pressed) return;
    // A release at a new place counts as a move first, so a drag can still begin on it and
    // receives the final position.
    if (!(point == _pointer.position)) PointerMove(point);
    // Cleared after that move, which needs it set, and before the handlers: one that disables this
    // system then makes CancelPress return at once instead of sending the events twice.
    _pressed = false;
    auto hits = RaycastAll(point);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    _pointer.pointerEnter = hit;

    GameObject* press = _pointer.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    // Both ends are resolved to the nearest click handler, so pressing a button's label and
    // releasing over its icon still clicks the button.
    if (press && press == clickTarget && _pointer.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    // End-drag comes after up and click and goes to the drag target, whatever lies under the
    // pointer now.
    if (_pointer.dragging)
        Execute<IEndDragHandler>(_pointer.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    _pointer.dragging = false;
    _pointer.pointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
}

// Closes a press as PointerUp does, but without a raycast or a click. _pressed is cleared first,
// so a handler that leads back here does not repeat the events.
void EventSystem::CancelPress() {
    if (!_pressed) return;
    _pressed = false;
    Execute<IPointerUpHandler>(_pointer.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    if (_pointer.dragging)
        Execute<IEndDragHandler>(_pointer.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;
    _pointer.pointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
}

} // namespace Engine
