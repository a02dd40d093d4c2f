#pragma once

#include "infrastructure/registry/IService.h"

namespace TovaneUIManagement {

// Switches all pointer input to the interface off and on. No counting: one Unlock ends
// any number of Locks, whoever made them.
class ITouchLocker : public Infrastructure::IService {
public:
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual bool IsLocked() const = 0;
};

} // namespace TovaneUIManagement
