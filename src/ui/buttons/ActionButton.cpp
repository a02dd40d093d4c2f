#include "ui/buttons/ActionButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <stdexcept>

namespace UI {

void ActionButton::Awake() {
    _button = GetGameObject().GetComponent<Engine::Button>();
    if (!_button) throw std::logic_error("ActionButton without Button on " + GetGameObject().Name());
    // Tied to this component: the press stops reaching it when it goes.
    _button->Clicked.Add([this] { Execute(); }, Life());
    OnAwake();
}

} // namespace UI
