/*
 * Flips a state on click and shows or hides the check mark with it.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn, bool notify) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    // The mark is updated before the event, so listeners already find it matching the new state.
    ShowState();
    if (notify) ValueChanged.Invoke(_isOn);
}

void Toggle::SetCheckMark(GameObject* checkMark) {
    _checkMark = checkMark;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::ShowState() {
    if (GameObject* mark = _checkMark.Get()) mark->SetActive(_isOn);
}

} // namespace Engine
