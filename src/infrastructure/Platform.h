#pragma once

namespace Engine {
class IKeyValueStore;
class IClock;
class IRandom;
class IDeviceInfo;
} // namespace Engine

namespace Infrastructure {

// The device the game runs on, handed down from the composition root so that
// tests can swap any part (a memory store, a clock set by hand, a seeded random).
struct Platform {
    Engine::IKeyValueStore& Store;
    Engine::IClock& Clock;
    Engine::IRandom& Random;
    Engine::IDeviceInfo& Device;
};

} // namespace Infrastructure
