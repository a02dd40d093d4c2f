#pragma once

#include "services/rewards/IRewardReceiver.h"

namespace Services {

class IResourceCollectorFactory;

// Hands each resource reward to the collect processor of its name.
class RewardReceiver final : public IRewardReceiver {
public:
    explicit RewardReceiver(IResourceCollectorFactory& factory) : _factory(factory) {}

    void Receive(const Data::IReward* reward) override;
    void Receive(std::span<const std::shared_ptr<Data::IReward>> rewards) override;

private:
    IResourceCollectorFactory& _factory;
};

} // namespace Services
