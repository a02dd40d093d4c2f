/*
 * Opens the orders window for the level's TasksController. The windows service is taken at
 * construction, but the controller arrives later through Construct.
 */
#include "ui/buttons/ButtonOpenOrdersWindow.h"

#include "core/tasks/TasksController.h"
#include "infrastructure/registry/GameContext.h"
#include "ui/windows/WindowOrders.h"
#include "ui_management/IWindowsService.h"

namespace ActionButtons {

ButtonOpenOrdersWindow::ButtonOpenOrdersWindow()
    : _windowsService(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IWindowsService>()) {}

void ButtonOpenOrdersWindow::Construct(Core::TasksController& tasksController) { _tasksController = &tasksController; }

void ButtonOpenOrdersWindow::Execute() {
    // The reference is read at each press, so a press with no controller to pass on opens nothing.
    if (Core::TasksController* controller = _tasksController.Get())
        _windowsService.OpenInCurrentLayer<UI::WindowOrders>(controller);
}

} // namespace ActionButtons
