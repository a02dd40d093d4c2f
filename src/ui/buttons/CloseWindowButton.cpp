/*
 * Closes whichever window is topmost when pressed, which need not be the one holding the button.
 */
#include "ui/buttons/CloseWindowButton.h"

#include "infrastructure/registry/GameContext.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

// The current GameContext must already hold the windows service.
CloseWindowButton::CloseWindowButton()
    : _windowsService(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IWindowsService>()) {}

void CloseWindowButton::Execute() { _windowsService.CloseTopmostWindow(nullptr); }

} // namespace ActionButtons
