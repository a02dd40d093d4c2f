/*
 * Holds the factory that makes the overlay, a Ref to the current one and a flag that says whether
 * one is still up. The UI root is asked for at each Open, so it need not exist when the service is
 * made.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/waiting/IWaitingScreenService.h"
#include "ui_management/waiting/WaitingScreenFactory.h"

#include <memory>

namespace TovaneUIManagement {

class IUIRootFactory;
class WaitingScreen;

class WaitingScreenService final : public IWaitingScreenService {
public:
    explicit WaitingScreenService(IUIRootFactory& uiRootFactory);

    bool IsOpen() const override { return _isOpen; }
    void Open(WaitingScreenConfiguration configuration) override;
    void Close() override;
    WaitingScreen* CurrentScreen() const { return _currentScreen.Get(); }

private:
    void OnScreenDestroyed();

    Engine::Ref<WaitingScreen> _currentScreen;
    std::unique_ptr<WaitingScreenFactory> _waitingScreenFactory;
    // Kept by reference, so the root factory must outlive the service.
    IUIRootFactory& _uiRootFactory;
    bool _isOpen = false;
    // Detaches the overlay's handler should the service go first.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

} // namespace TovaneUIManagement
