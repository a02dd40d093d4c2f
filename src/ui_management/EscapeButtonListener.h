#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace TovaneUIManagement {

class IScreensService;
class ITouchLocker;
class IWaitingScreenService;
class IWindowsService;

// The device back key, in one place: nothing while input is locked, the waiting screen
// is up or an overlay of the platform (an advertisement, the store's sheet) owns it;
// otherwise to the topmost window when the player may close it, and to the screen only
// when no window is open. A window the player may not close swallows it.
// It listens only once switched on (the start-up does so when the first screen is up).
class EscapeButtonListener final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "EscapeButtonListener";

    void Construct(IWindowsService& windowsService, IWaitingScreenService& waitingScreenService, IScreensService& screensService,
                   ITouchLocker& touchLocker);
    // The same steps as a back key press (also what Update runs on one while listening).
    void HandleBackKey();
    // While `ownsBackKey` says so, the key is left to whatever is shown over the game.
    void AddOverlay(std::function<bool()> ownsBackKey);
    void SetListening(bool listening) { _listening = listening; }
    bool Listening() const { return _listening; }

protected:
    void Update() override;

private:
    IWindowsService* _windowsService = nullptr;
    IWaitingScreenService* _waitingScreenService = nullptr;
    IScreensService* _screensService = nullptr;
    ITouchLocker* _touchLocker = nullptr;
    std::vector<std::function<bool()>> _overlays;
    bool _listening = false;
};

} // namespace TovaneUIManagement
