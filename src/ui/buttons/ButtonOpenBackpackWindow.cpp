/*
 * Opens the backpack window for a given view. Construct supplies the view and the windows service;
 * until both are set, a press does nothing.
 */
#include "ui/buttons/ButtonOpenBackpackWindow.h"

#include "core/backpack/BackpackView.h"
#include "ui/windows/WindowBackpack.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

void ButtonOpenBackpackWindow::Construct(Core::BackpackView& view, TovaneUIManagement::IWindowsService& windows) {
    _view = &view;
    _windows = &windows;
}

void ButtonOpenBackpackWindow::Execute() {
    if (_windows && _view) _windows->OpenInCurrentLayer<UI::WindowBackpack>(_view);
}

} // namespace ActionButtons
