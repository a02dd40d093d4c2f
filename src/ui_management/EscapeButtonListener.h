#pragma once

#include "engine/scene/Component.h"

namespace TovaneUIManagement {

class IScreensService;
class ITouchLocker;
class IWaitingScreenService;
class IWindowsService;

// The device back key, in one place: nothing while input is locked or the waiting screen
// is up; otherwise to the topmost window when the player may close it, and to the
// screen only when no window is open. A window the player may not close swallows it.
class EscapeButtonListener final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "EscapeButtonListener";

    void Construct(IWindowsService& windowsService, IWaitingScreenService& waitingScreenService,
                   IScreensService& screensService, ITouchLocker& touchLocker);
    // The same steps as a back key press (also what Update runs on one).
    void HandleBackKey();

protected:
    void Update() override;

private:
    IWindowsService* _windowsService = nullptr;
    IWaitingScreenService* _waitingScreenService = nullptr;
    IScreensService* _screensService = nullptr;
    ITouchLocker* _touchLocker = nullptr;
};

} // namespace TovaneUIManagement
