/*
 * Wires a screen in a fixed order: the service pointer first, so OnConstruct can use it, and the
 * button list last, so it can include buttons the parts add.
 */
#include "ui_management/screens/UIScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui_management/screens/ScreenParts.h"

namespace TovaneUIManagement {

void UIScreen::Construct(IScreensService& screensService) {
    _screensService = &screensService;
    OnConstruct();
    ScreenParts::Fill(*this);
    for (Engine::Button* button : GetGameObject().GetComponentsInChildren<Engine::Button>(true)) _allButtons.emplace_back(button);
}

} // namespace TovaneUIManagement
