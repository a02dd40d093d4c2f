#pragma once

#include "engine/scene/Ref.h"
#include "ui/buttons/ActionButton.h"

namespace Core {
class TasksController;
}

namespace TovaneUIManagement {
class IWindowsService;
}

namespace ActionButtons {

// The orders button at the strip's end: every order of the level in a window.
class ButtonOpenOrdersWindow final : public ActionButton {
public:
    ButtonOpenOrdersWindow();
    // The level's orders controller hands itself over when it is made.
    void Construct(Core::TasksController& tasksController);
    // Nothing before the controller is known.
    void Execute() override;

private:
    TovaneUIManagement::IWindowsService& _windowsService;
    Engine::Ref<Core::TasksController> _tasksController;
};

} // namespace ActionButtons
