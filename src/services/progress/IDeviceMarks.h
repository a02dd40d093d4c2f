#pragma once

#include "infrastructure/registry/IService.h"

#include <string>

namespace Services {

// Marks kept for the device, outside the player's progress records (a guide seen once).
class IDeviceMarks : public Infrastructure::IService {
public:
    virtual bool Has(const std::string& key) const = 0;
    virtual void Set(const std::string& key, int value) = 0;
};

} // namespace Services
