#pragma once

#include "ui/buttons/ActionButton.h"

namespace TovaneUIManagement {
class IWindowsService;
}

namespace ActionButtons {

// The settings cog: the settings window in the current layer.
class ButtonOpenSettingsWindow final : public ActionButton {
public:
    ButtonOpenSettingsWindow();
    void Execute() override;

private:
    TovaneUIManagement::IWindowsService& _windowsService;
};

} // namespace ActionButtons
