#pragma once

#include "engine/events/Event.h"
#include "infrastructure/registry/IService.h"

namespace TovaneAds {

// Raised on the main thread.
class IRewardedAdEventsProvider : public Infrastructure::IService {
public:
    Engine::Event<> RewardedAdLoaded;
    Engine::Event<> RewardedAdShown;
    Engine::Event<> RewardedAdWatchedCompletely;
};

} // namespace TovaneAds
