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
// It listens only once switched on (the start-up does so when the first screen is up).
class EscapeButtonListener final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "EscapeButtonListener";

    void Construct(IWindowsService& windowsService, IWaitingScreenService& waitingScreenService,
                   IScreensService& screensService, ITouchLocker& touchLocker);
    // The same steps as a back key press (also what Update runs on one while listening).
    void HandleBackKey();
    void SetListening(bool listening) { _listening = listening; }
    bool Listening() const { return _listening; }

protected:
    void Update() override;

private:
    IWindowsService* _windowsService = nullptr;
    IWaitingScreenService* _waitingScreenService = nullptr;
    IScreensService* _screensService = nullptr;
    ITouchLocker* _touchLocker = nullptr;
    bool _listening = false;
};

} // namespace TovaneUIManagement
