#pragma once

#include "infrastructure/registry/IService.h"

namespace Engine {
class IClock;
class IDeviceInfo;
class IRandom;
} // namespace Engine

namespace Shop {

// The device pieces the shop reads: the local clock for its daily renewal, random numbers
// for its draws, reachability before a store purchase.
class ShopDevice final : public Infrastructure::IService {
public:
    ShopDevice(const Engine::IClock& clock, Engine::IRandom& random, const Engine::IDeviceInfo& device)
        : Clock(clock), Random(random), Device(device) {}

    const Engine::IClock& Clock;
    Engine::IRandom& Random;
    const Engine::IDeviceInfo& Device;
};

} // namespace Shop
