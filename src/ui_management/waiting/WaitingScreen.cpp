/*
 * Runs two timers, one that reveals the close button and one that ends the wait. A click and the
 * time-out both end in Close, where _closed lets only the first through. Construct stores the
 * configuration before starting the timers, because they and the callbacks read it later.
 */
#include "ui_management/waiting/WaitingScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace TovaneUIManagement {

void WaitingScreen::SetCloseButton(Engine::Button* closeButton) {
    _closeButton = closeButton;
    if (closeButton) closeButton->GetGameObject().SetActive(false);
}

void WaitingScreen::Construct(WaitingScreenConfiguration configuration) {
    _configuration = std::move(configuration);
    if (_configuration->WithCloseButton())
        _showButtonRoutine = StartRoutine(ShowCloseButtonAfter(_configuration->CloseButtonShowingDelay()));
    _autoCloseRoutine = StartRoutine(AutoCloseAfter(_configuration->AutoCloseDelay()));
}

Engine::Routine WaitingScreen::ShowCloseButtonAfter(float delay) {
    co_await Engine::WaitForSeconds{delay};
    if (Engine::Button* button = _closeButton.Get()) {
        button->GetGameObject().SetActive(true);
        // Subscribed only when the button is shown, so no click can close the overlay before the
        // delay has passed.
        button->Clicked.Add([this] { OnCloseClicked(); }, Life());
    }
}

Engine::Routine WaitingScreen::AutoCloseAfter(float delay) {
    co_await Engine::WaitForSeconds{delay};
    if (_closed) co_return;
    auto onAutoClose = _configuration->OnAutoClose();
    Close();
    if (onAutoClose) onAutoClose();
}

void WaitingScreen::OnCloseClicked() {
    if (_closed) return;
    // Copied out first, so the callback does not depend on this object once Close has begun to
    // destroy it.
    auto onUserClosed = _configuration->OnUserClosed();
    Close();
    if (onUserClosed) onUserClosed();
}

// Stopping both routines is what keeps the other callback from ever running.
void WaitingScreen::Close() {
    if (_closed) return;
    _closed = true;
    StopAllRoutines();
    Engine::GameObject::Destroy(&GetGameObject());
}

// Raised when the object goes, not when Close is called, so listeners hear of it later than the
// close.
void WaitingScreen::OnDestroy() { Destroyed.Invoke(); }

} // namespace TovaneUIManagement
