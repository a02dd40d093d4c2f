/*
 * Tracks whether a control is pressed and usable and tints its graphic to match. Every state
 * change ends in ApplyTint, which works the tint out afresh from the current state, so calling it
 * again is harmless.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Drops a press in progress, so enabling the control again does not show it still held.
    if (!interactable) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableOf(GetGameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = graphic;
    ApplyTint();
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* target = _target.Get()) return target;
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyTint();
}

// Not guarded by IsInteractable: a press must end even if a group was disabled while it was held.
void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::Start() { ApplyTint(); }

// Group interactability can change from outside; keep the tint in step.
void Selectable::LateUpdate() { ApplyTint(); }

// Only the flag is cleared here; the tint follows at the next ApplyTint.
void Selectable::OnDisable() { _pressed = false; }

void Selectable::ApplyTint() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    // Disabled wins over pressed, since a group can turn off during a press.
    target->SetStateTint(!IsInteractable() ? DisabledTint : _pressed ? PressedTint : NormalTint);
}

} // namespace Engine
