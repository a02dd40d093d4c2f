#pragma once

#include "infrastructure/registry/IDisposable.h"
#include "infrastructure/registry/IService.h"

namespace Services {

// Turns the game events into analytics events.
class IAnalyticsEventsListener : public Infrastructure::IService, public Infrastructure::IDisposable {
public:
    // Subscribes to every game event; called when the game scene is entered.
    virtual void Initialize() = 0;
    // Unsubscribes them all; called at application end.
    void Dispose() override = 0;
};

} // namespace Services
