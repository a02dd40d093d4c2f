#pragma once

#include "engine/events/Event.h"
#include "infrastructure/registry/IService.h"

namespace TovaneAds {

// Raised on the main thread.
class IInterstitialAdEventsProvider : public Infrastructure::IService {
public:
    Engine::Event<> InterstitialAdOpen;
};

} // namespace TovaneAds
