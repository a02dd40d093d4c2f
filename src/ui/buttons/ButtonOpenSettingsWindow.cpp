#include "ui/buttons/ButtonOpenSettingsWindow.h"

#include "ui/widgets/RequiredService.h"
#include "ui/windows/WindowSettings.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

ButtonOpenSettingsWindow::ButtonOpenSettingsWindow()
    : _windowsService(UI::RequiredService<TovaneUIManagement::IWindowsService>("IWindowsService")) {}

void ButtonOpenSettingsWindow::Execute() { _windowsService.OpenInCurrentLayer<UI::WindowSettings>(); }

} // namespace ActionButtons
