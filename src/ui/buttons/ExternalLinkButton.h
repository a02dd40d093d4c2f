#pragma once

#include "ui/buttons/ActionButton.h"

#include <string>

namespace Engine {
class IDeviceInfo;
}

namespace Infrastructure {
struct BuildSettings;
}

namespace TovaneUIManagement {
class IWindowsService;
}

namespace ActionButtons {

// A button that leaves the game for a page or the mail client. Without internet it opens
// the no-internet warning in a higher layer instead, and nothing else.
class ExternalLinkButton : public ActionButton {
public:
    ExternalLinkButton();
    void Execute() override;

protected:
    // Runs only while the network is reachable.
    virtual void OpenOutside() = 0;

    Engine::IDeviceInfo& Device() const { return _device; }
    const Infrastructure::BuildSettings& Settings() const { return _settings; }

private:
    Engine::IDeviceInfo& _device;
    const Infrastructure::BuildSettings& _settings;
    TovaneUIManagement::IWindowsService& _windowsService;
};

} // namespace ActionButtons
