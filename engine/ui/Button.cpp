/*
 * A click and a direct Press share one guarded path to Clicked.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Clicked.Invoke();
}

} // namespace Engine
