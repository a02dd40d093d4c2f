/*
 * Passes one back key press down a fixed order of claimants and stops at the first that takes it.
 * Update only detects the key; HandleBackKey decides, and also works when called directly while
 * listening is off.
 */
#include "ui_management/EscapeButtonListener.h"

#include "engine/input/Input.h"
#include "ui_management/ITouchLocker.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"
#include "ui_management/screens/UIScreen.h"
#include "ui_management/waiting/IWaitingScreenService.h"
#include "ui_management/windows/BaseWindow.h"

namespace TovaneUIManagement {

void EscapeButtonListener::Construct(IWindowsService& windowsService, IWaitingScreenService& waitingScreenService,
                                     IScreensService& screensService, ITouchLocker& touchLocker) {
    _windowsService = &windowsService;
    _waitingScreenService = &waitingScreenService;
    _screensService = &screensService;
    _touchLocker = &touchLocker;
}

void EscapeButtonListener::AddOverlay(std::function<bool()> ownsBackKey) {
    // An empty function is left out because calling it in HandleBackKey would throw
    // std::bad_function_call. Overlays are never removed, so whatever a callback captures must
    // live as long as this listener.
    if (ownsBackKey) _overlays.push_back(std::move(ownsBackKey));
}

void EscapeButtonListener::Update() {
    if (!_listening || !Engine::Input::BackKeyDown()) return;
    HandleBackKey();
}

void EscapeButtonListener::HandleBackKey() {
    // Construct sets all four pointers together, so this one test covers the rest.
    if (!_windowsService || _touchLocker->IsLocked()) return;
    if (_waitingScreenService->IsOpen()) return;
    for (const auto& ownsBackKey : _overlays)
        if (ownsBackKey()) return;
    if (BaseWindow* window = _windowsService->TopmostWindow()) {
        // Never past a window: one the player may not close keeps the screen below it too.
        if (window->ClosableFromUser() && !window->DisabledSystemBack()) window->OnBackClick();
        return;
    }
    if (UIScreen* screen = _screensService->CurrentScreen()) screen->OnBackClick();
}

} // namespace TovaneUIManagement
