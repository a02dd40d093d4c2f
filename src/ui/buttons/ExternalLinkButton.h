#pragma once

#include "ui/buttons/ActionButton.h"

#include <string>

namespace Engine {
class IDeviceInfo;
}

namespace Services {
class ExternalLinks;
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
    const Services::ExternalLinks& Links() const { return _links; }

private:
    Engine::IDeviceInfo& _device;
    const Services::ExternalLinks& _links;
    TovaneUIManagement::IWindowsService& _windowsService;
};

} // namespace ActionButtons
