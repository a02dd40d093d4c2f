/*
 * Keeps the touch lock in the event system's own enabled flag.
 */
#include "ui_management/EventSystemToggle.h"

#include "engine/input/EventSystem.h"
#include "ui_management/IUIRootFactory.h"

namespace TovaneUIManagement {

bool EventSystemToggle::IsLocked() const {
    // Without an event system this answers false, and a Lock made then is lost.
    Engine::EventSystem* eventSystem = _uiRootFactory.EventSystem();
    return eventSystem && !eventSystem->Enabled();
}

void EventSystemToggle::SetDispatcherEnabled(bool enabled) {
    if (Engine::EventSystem* eventSystem = _uiRootFactory.EventSystem()) eventSystem->SetEnabled(enabled);
}

} // namespace TovaneUIManagement
