/*
 * Makes an existing button open the energy window, without deriving from ActionButton.
 */
#include "ui/buttons/ButtonOpenEnergyWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "infrastructure/registry/GameContext.h"
#include "ui/windows/WindowEnergyOut.h"
#include "ui_management/IWindowsService.h"

namespace UI {

// The service is required at construction, so the current GameContext must already provide it.
ButtonOpenEnergyWindow::ButtonOpenEnergyWindow()
    : _windows(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IWindowsService>()) {}

ButtonOpenEnergyWindow& ButtonOpenEnergyWindow::AddTo(Engine::Button& button) {
    auto& opener = button.GetGameObject().AddComponent<ButtonOpenEnergyWindow>();
    // The handler refers to the new component, so its Life() bounds the subscription.
    button.Clicked.Add([&opener] { opener.Execute(); }, opener.Life());
    return opener;
}

void ButtonOpenEnergyWindow::Execute() { _windows.OpenInCurrentLayer<WindowEnergyOut>(); }

} // namespace UI
