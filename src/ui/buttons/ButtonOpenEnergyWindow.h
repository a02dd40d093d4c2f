#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}
namespace TovaneUIManagement {
class IWindowsService;
}

namespace UI {

// Opens the energy window in the current layer.
class ButtonOpenEnergyWindow final : public Engine::Component {
public:
    // The windows service of the current run.
    ButtonOpenEnergyWindow();
    // Adds itself to the button's object and takes its clicks.
    static ButtonOpenEnergyWindow& AddTo(Engine::Button& button);
    void Execute();

private:
    TovaneUIManagement::IWindowsService& _windows;
};

} // namespace UI
