/*
 * Mirrors a toggle on the same object into visuals: waking finds the toggle and draws its state
 * once, then each change event draws it again through the subclass's SetGraphic.
 */
#include "ui/toggles/ToggleGraphicSwitcher.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

#include <stdexcept>

namespace UI {

void ToggleGraphicSwitcher::Awake() {
    _toggle = GetGameObject().GetComponent<Engine::Toggle>();
    if (!_toggle) throw std::logic_error("ToggleGraphicSwitcher without a Toggle on " + GetGameObject().Name());
    SetGraphic();
    _toggle->ValueChanged.Add([this](bool) { SetGraphic(); }, Life());
}

// Reads as off until Awake has found the toggle, so an early SetGraphic call draws the off state.
bool ToggleGraphicSwitcher::ToggleIsOn() const { return _toggle && _toggle->IsOn(); }

void ToggleGraphic::SetGraphic() {
    bool on = ToggleIsOn();
    if (Engine::GameObject* graphic = _onGraphic.Get()) graphic->SetActive(on);
    if (Engine::GameObject* graphic = _offGraphic.Get()) graphic->SetActive(!on);
}

void ToggleGraphicAlpha::SetGraphic() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->Alpha = ToggleIsOn() ? 1.0f : OffAlpha;
}

} // namespace UI
