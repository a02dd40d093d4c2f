/*
 * Guards links that lead out of the game: a press first asks the device about the network, then
 * either opens a warning window or passes on to OpenOutside, which the derived button supplies.
 * The constructor looks up the services once, so they must be registered before such a button is
 * made.
 */
#include "ui/buttons/ExternalLinkButton.h"

#include "engine/device/IDeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/GameContext.h"
#include "services/links/ExternalLinks.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

ExternalLinkButton::ExternalLinkButton()
    : _device(Infrastructure::GameContext::Current().Services().Require<Engine::IDeviceInfo>()),
      _links(Infrastructure::GameContext::Current().Services().Require<Services::ExternalLinks>()),
      _windowsService(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IWindowsService>()) {}

void ExternalLinkButton::Execute() {
    if (!_device.IsInternetReachable()) {
        Engine::Log::Info("no internet: the warning instead of " + GetGameObject().Name());
        _windowsService.OpenInHigherLayer<UI::UIWindowWarning>(UI::WarningType::NoInternet);
        return;
    }
    OpenOutside();
}

} // namespace ActionButtons
