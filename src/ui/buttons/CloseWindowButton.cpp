#include "ui/buttons/CloseWindowButton.h"

#include "ui/widgets/RequiredService.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

CloseWindowButton::CloseWindowButton()
    : _windowsService(UI::RequiredService<TovaneUIManagement::IWindowsService>("IWindowsService")) {}

void CloseWindowButton::Execute() { _windowsService.CloseTopmostWindow(nullptr); }

} // namespace ActionButtons
