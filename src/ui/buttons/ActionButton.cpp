/*
 * Wires a press of the Button on the same object to the subclass's Execute.
 */
#include "ui/buttons/ActionButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <stdexcept>

namespace ActionButtons {

void ActionButton::Awake() {
    _button = GetGameObject().GetComponent<Engine::Button>();
    // Thrown before OnAwake, so subclasses can rely on GetButton there.
    if (!_button) throw std::logic_error("ActionButton without a Button on " + GetGameObject().Name());
    _button->Clicked.Add([this] { Execute(); }, Life());
    OnAwake();
}

} // namespace ActionButtons
