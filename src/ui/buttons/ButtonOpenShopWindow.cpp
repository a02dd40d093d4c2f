/*
 * Makes an existing button open the shop with a fixed reason. AddTo attaches the component and
 * subscribes it to the clicks, and Execute passes the stored reason to the window.
 */
#include "ui/buttons/ButtonOpenShopWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "infrastructure/registry/GameContext.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/IWindowsService.h"

namespace UI {

ButtonOpenShopWindow::ButtonOpenShopWindow(ShopOpenReason reason)
    : _windows(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IWindowsService>()),
      _shopOpenReason(reason) {}

ButtonOpenShopWindow& ButtonOpenShopWindow::AddTo(Engine::Button& button, ShopOpenReason reason) {
    auto& opener = button.GetGameObject().AddComponent<ButtonOpenShopWindow>(reason);
    // Tied to the opener's Life(), because the handler holds a reference to it.
    button.Clicked.Add([&opener] { opener.Execute(); }, opener.Life());
    return opener;
}

void ButtonOpenShopWindow::Execute() { _windows.OpenInCurrentLayer<WindowShop>(_shopOpenReason); }

} // namespace UI
