#pragma once

#include "infrastructure/registry/IService.h"

namespace TovaneAds {

// One ad format kept loaded.
class IAdService : public Infrastructure::IService {
public:
    virtual void Initialize() = 0;
};

} // namespace TovaneAds
