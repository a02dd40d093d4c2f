#pragma once

#include "ads/LocalAdNetworkOptions.h"
#include "services/purchases/LocalTestStoreMode.h"
#include "services/staticdata/TableTextLoader.h"

namespace Engine {
class IKeyValueStore;
class IClock;
class IRandom;
class IDeviceInfo;
} // namespace Engine

namespace Services {
class IAnalyticsSink;
}
namespace TovanePushNotifications {
class IDeviceNotifications;
}

namespace Infrastructure {

// How the local stand-ins for the platform's ad network and purchase store behave.
struct StandIns {
    TovaneAds::LocalAdNetworkOptions Ads;
    Services::LocalTestStoreMode Store = Services::LocalTestStoreMode::Ok;
};

// The device the game runs on, handed down from the composition root so that
// tests can swap any part (a memory store, a clock set by hand, a seeded random).
struct Platform {
    Engine::IKeyValueStore& Store;
    Engine::IClock& Clock;
    Engine::IRandom& Random;
    Engine::IDeviceInfo& Device;
    StandIns Outside = {};
    // Where the analytics stand-ins record their events; none: nothing is recorded.
    // The session flushes it at the end of every frame.
    Services::IAnalyticsSink* Analytics = nullptr;
    // The device's scheduler of local notifications; none: they are only recorded in memory.
    TovanePushNotifications::IDeviceNotifications* Notifications = nullptr;
    // Where the tables come from; none: the resources folder. Tools that play a copy of
    // the tables (the balancing simulator) pass their own.
    const Services::TableTextLoader* Tables = nullptr;
};

} // namespace Infrastructure
