/*
 * Follows one overlay from creation to destruction. Open creates it and subscribes to Destroyed,
 * Close only asks it to go, and OnScreenDestroyed clears the state. An Open made between Close and
 * that event is therefore dropped as well.
 */
#include "ui_management/waiting/WaitingScreenService.h"

#include "engine/scene/GameObject.h"
#include "ui_management/IUIRootFactory.h"
#include "ui_management/waiting/WaitingScreen.h"

#include <stdexcept>

namespace TovaneUIManagement {

WaitingScreenService::WaitingScreenService(IUIRootFactory& uiRootFactory)
    : _waitingScreenFactory(std::make_unique<WaitingScreenFactory>()), _uiRootFactory(uiRootFactory) {}

void WaitingScreenService::Open(WaitingScreenConfiguration configuration) {
    if (_isOpen) return;
    Engine::GameObject* root = _uiRootFactory.UIRoot();
    if (!root) throw std::logic_error("UIRoot");
    WaitingScreen& screen = _waitingScreenFactory->CreateWaitingScreen(*root);
    screen.Construct(std::move(configuration));
    screen.Destroyed.Add([this] { OnScreenDestroyed(); }, _life);
    _currentScreen = &screen;
    _isOpen = true;
}

void WaitingScreenService::Close() {
    // Does nothing when no overlay is up; a repeated call is stopped by the screen's own flag.
    if (WaitingScreen* screen = _currentScreen.Get()) screen->Close();
}

void WaitingScreenService::OnScreenDestroyed() {
    _currentScreen = nullptr;
    _isOpen = false;
}

} // namespace TovaneUIManagement
