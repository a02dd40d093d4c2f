/*
 * Takes a window from configuration to destruction. Configure must come before Construct, which
 * uses its values to wire the close button and create the animation. Opening and closing each run
 * through the animation and finish in its completion callback, or finish at once when there is no
 * animation.
 */
#include "ui_management/windows/BaseWindow.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/animations/IOpenCloseAnimationsFactory.h"

namespace TovaneUIManagement {

void BaseWindow::Configure(AnimationId animationId, bool closableFromUser, Engine::Button* closeButton) {
    _animationId = animationId;
    _closableFromUser = closableFromUser;
    _closeButton = closeButton;
}

void BaseWindow::Construct(IWindowsService& windowsService, const IOpenCloseAnimationsFactory& animationsFactory) {
    WireButtons();
    _windowsService = &windowsService;
    _animation = animationsFactory.Create(GetGameObject(), _animationId);
    OnConstruct();
}

// Handlers are tied to the window's life, so they go when the window does.
void BaseWindow::WireButtons() {
    // A window not closable by the user may still have a close button; it then gets no handler
    // here.
    if (_closableFromUser && _closeButton) _closeButton->Clicked.Add([this] { OnBackClick(); }, Life());
    for (Engine::Button* button : GetGameObject().GetComponentsInChildren<Engine::Button>(true)) _allButtons.emplace_back(button);
}

// Asks the service instead of calling Close, because the window must leave the service's stack
// first.
void BaseWindow::OnBackClick() { _windowsService->CloseTopmostWindow(nullptr); }

void BaseWindow::PlayOpening(std::function<void()> onComplete) {
    if (_animation) {
        _animation->AnimateOpen([this, onComplete] { FinishOpening(onComplete); });
        return;
    }
    FinishOpening(onComplete);
}

// A failing hook must not keep the touch lock: the window stays open and usable.
void BaseWindow::FinishOpening(const std::function<void()>& onComplete) {
    try {
        OnOpenAnimFinished();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("window ") + GetGameObject().Name() + " failed after opening: " + error.what());
    }
    // Runs after a caught hook failure too, so whoever waits for the opening is still told.
    if (onComplete) onComplete();
}

void BaseWindow::Close(std::function<void()> onCloseComplete) {
    auto complete = [this, onCloseComplete] {
        // The object goes at the end of the frame, which is why the hook below can still run on
        // this window.
        Engine::GameObject::Destroy(&GetGameObject());
        if (onCloseComplete) onCloseComplete();
        OnClosed();
    };
    if (_animation)
        _animation->AnimateClose(complete);
    else
        complete();
    OnStartClosing();
}

} // namespace TovaneUIManagement
