/*
 * Declares a button whose press, wired by ActionButton, asks the windows service to close the
 * topmost window.
 */
#pragma once

#include "ui/buttons/ActionButton.h"

namespace TovaneUIManagement {
class IWindowsService;
}

namespace ActionButtons {

// Closes the topmost window.
class CloseWindowButton final : public ActionButton {
public:
    CloseWindowButton();
    void Execute() override;

private:
    TovaneUIManagement::IWindowsService& _windowsService;
};

} // namespace ActionButtons
