/*
 * Opens the settings window on a press, which ActionButton routes to Execute. The windows service
 * must be registered in the current GameContext before the button is created.
 */
#include "ui/buttons/ButtonOpenSettingsWindow.h"

#include "infrastructure/registry/GameContext.h"
#include "ui/windows/WindowSettings.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

ButtonOpenSettingsWindow::ButtonOpenSettingsWindow()
    : _windowsService(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IWindowsService>()) {}

void ButtonOpenSettingsWindow::Execute() { _windowsService.OpenInCurrentLayer<UI::WindowSettings>(); }

} // namespace ActionButtons
