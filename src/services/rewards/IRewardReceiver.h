#pragma once

#include "data/rewards/IReward.h"

#include <memory>
#include <span>

namespace Services {

// Pays resource rewards at once, without effects.
class IRewardReceiver {
public:
    virtual ~IRewardReceiver() = default;
    // Nothing for no reward.
    virtual void Receive(const Data::IReward* reward) = 0;
    // One by one, in order.
    virtual void Receive(std::span<const std::shared_ptr<Data::IReward>> rewards) = 0;
};

} // namespace Services
