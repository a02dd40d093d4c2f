#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui_management/animations/AnimationId.h"
#include "ui_management/animations/IOpenCloseAnimation.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
}

namespace TovaneUIManagement {

class IOpenCloseAnimationsFactory;
class IWindowsService;

// A dialog window. Only the windows service creates, opens and closes it; subclasses
// fill themselves in the hooks. A window is opened once and closed once.
class BaseWindow : public Engine::Component {
public:
    // Set by the window's template before Construct.
    void Configure(AnimationId animationId, bool closableFromUser, Engine::Button* closeButton);

    // Right after instantiation, by the windows factory.
    void Construct(IWindowsService& windowsService, const IOpenCloseAnimationsFactory& animationsFactory);
    // After the window has left the service's stack. Destroys the window's object.
    void Close(std::function<void()> onCloseComplete);

    // The close button and the back key. Closes the topmost window unless overridden.
    virtual void OnBackClick();

    AnimationId GetAnimationId() const { return _animationId; }
    bool ClosableFromUser() const { return _closableFromUser; }
    const IOpenCloseAnimation* Animation() const { return _animation.get(); }
    bool DisabledSystemBack() const { return _disabledSystemBack; }

protected:
    virtual void OnConstruct() {}
    virtual void OnStartClosing() {}
    virtual void OnClosed() {}
    virtual void OnOpenAnimFinished() {}

    void PlayOpening(std::function<void()> onComplete);
    void SetDisabledSystemBack(bool disabled) { _disabledSystemBack = disabled; }
    IWindowsService& WindowsService() const { return *_windowsService; }
    Engine::Button* CloseButton() const { return _closeButton.Get(); }

private:
    void WireButtons();
    void FinishOpening(const std::function<void()>& onComplete);

    AnimationId _animationId = AnimationId::FadeAndScale;
    bool _closableFromUser = true;
    Engine::Ref<Engine::Button> _closeButton;
    std::unique_ptr<IOpenCloseAnimation> _animation;
    IWindowsService* _windowsService = nullptr;
    std::vector<Engine::Ref<Engine::Button>> _allButtons;
    bool _disabledSystemBack = false;
};

} // namespace TovaneUIManagement
