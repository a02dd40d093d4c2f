/*
 * Opens the information window for the item last given to Construct, taking the windows service
 * from the current GameContext at construction.
 */
#include "ui/buttons/ButtonOpenItemInfoWindow.h"

#include "infrastructure/registry/GameContext.h"
#include "ui/windows/WindowItemInfo.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

ButtonOpenItemInfoWindow::ButtonOpenItemInfoWindow()
    : _windowsService(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IWindowsService>()) {}

void ButtonOpenItemInfoWindow::Execute() {
    // Buttons start with a default item, so a press may come before Construct.
    if (_itemData.IsEmpty()) return;
    _windowsService.OpenInHigherLayer<UI::WindowItemInfo>(_itemData);
}

} // namespace ActionButtons
