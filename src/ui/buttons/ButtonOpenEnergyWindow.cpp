#include "ui/buttons/ButtonOpenEnergyWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "infrastructure/registry/GameContext.h"
#include "ui/windows/WindowEnergyOut.h"
#include "ui_management/IWindowsService.h"

namespace UI {

ButtonOpenEnergyWindow& ButtonOpenEnergyWindow::AddTo(Engine::Button& button) {
    auto& opener = button.GetGameObject().AddComponent<ButtonOpenEnergyWindow>();
    button.Clicked.Add([&opener] { opener.Execute(); }, opener.Life());
    return opener;
}

void ButtonOpenEnergyWindow::Execute() {
    if (auto* windows = Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>())
        windows->OpenInCurrentLayer<WindowEnergyOut>();
}

} // namespace UI
