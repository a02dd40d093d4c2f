#pragma once

#include "infrastructure/registry/IService.h"
#include "ui_management/waiting/WaitingScreenConfiguration.h"

namespace TovaneUIManagement {

// At most one waiting screen; a second Open while one is up is dropped.
class IWaitingScreenService : public Infrastructure::IService {
public:
    // Stays true until the overlay's object has actually gone (end of the frame).
    virtual bool IsOpen() const = 0;
    virtual void Open(WaitingScreenConfiguration configuration) = 0;
    virtual void Close() = 0;
};

} // namespace TovaneUIManagement
