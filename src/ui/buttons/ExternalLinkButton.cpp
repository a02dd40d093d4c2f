#include "ui/buttons/ExternalLinkButton.h"

#include "engine/device/IDeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "services/links/ExternalLinks.h"
#include "ui/widgets/RequiredService.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

ExternalLinkButton::ExternalLinkButton()
    : _device(UI::RequiredService<Engine::IDeviceInfo>("IDeviceInfo")),
      _links(UI::RequiredService<Services::ExternalLinks>("ExternalLinks")),
      _windowsService(UI::RequiredService<TovaneUIManagement::IWindowsService>("IWindowsService")) {}

void ExternalLinkButton::Execute() {
    if (!_device.IsInternetReachable()) {
        Engine::Log::Info("no internet: the warning instead of " + GetGameObject().Name());
        _windowsService.OpenInHigherLayer<UI::UIWindowWarning>(UI::WarningType::NoInternet);
        return;
    }
    OpenOutside();
}

} // namespace ActionButtons
