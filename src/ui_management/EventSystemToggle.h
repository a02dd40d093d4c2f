#pragma once

#include "ui_management/ITouchLocker.h"

namespace TovaneUIManagement {

class IUIRootFactory;

// The touch lock is the input dispatcher being disabled; it keeps no state of its own.
class EventSystemToggle final : public ITouchLocker {
public:
    explicit EventSystemToggle(IUIRootFactory& uiRootFactory) : _uiRootFactory(uiRootFactory) {}

    void Lock() override { SetDispatcherEnabled(false); }
    void Unlock() override { SetDispatcherEnabled(true); }
    bool IsLocked() const override;

private:
    void SetDispatcherEnabled(bool enabled);

    IUIRootFactory& _uiRootFactory;
};

} // namespace TovaneUIManagement
