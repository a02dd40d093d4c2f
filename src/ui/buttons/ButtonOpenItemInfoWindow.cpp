#include "ui/buttons/ButtonOpenItemInfoWindow.h"

#include "ui/widgets/RequiredService.h"
#include "ui/windows/WindowItemInfo.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

ButtonOpenItemInfoWindow::ButtonOpenItemInfoWindow()
    : _windowsService(UI::RequiredService<TovaneUIManagement::IWindowsService>("IWindowsService")) {}

void ButtonOpenItemInfoWindow::Execute() {
    if (_itemData.IsEmpty()) return;
    _windowsService.OpenInHigherLayer<UI::WindowItemInfo>(_itemData);
}

} // namespace ActionButtons
