#pragma once

#include "infrastructure/registry/IService.h"

namespace Services {

class IVibrationService : public Infrastructure::IService {
public:
    // A short buzz when the player has haptics on; nothing otherwise.
    virtual void TryVibrate() = 0;
};

} // namespace Services
