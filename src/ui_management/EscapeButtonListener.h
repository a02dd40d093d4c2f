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
// is up or an overlay of the platform (an advertisement, the store's sheet) owns it; otherwise to the topmost window when the player may close it, and to the
// screen only when no window is open. A window the player may not close swallows it.
class EscapeButtonListener final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "EscapeButtonListener";

    void Construct(IWindowsService& windowsService, IWaitingScreenService& waitingScreenService,
                   IScreensService& screensService, ITouchLocker& touchLocker);
    // The same steps as a back key press (also what Update runs on one).
    void HandleBackKey();
    // While `ownsBackKey` says so, the key is left to whatever is shown over the game.
    void AddOverlay(std::function<bool()> ownsBackKey);

protected:
    void Update() override;

private:
    IWindowsService* _windowsService = nullptr;
    IWaitingScreenService* _waitingScreenService = nullptr;
    IScreensService* _screensService = nullptr;
    ITouchLocker* _touchLocker = nullptr;
    std::vector<std::function<bool()>> _overlays;
};

} // namespace TovaneUIManagement
