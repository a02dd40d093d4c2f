/*
 * Pays a reward by creating a processor for its ID and crediting the value through it.
 */
#include "services/rewards/RewardReceiver.h"

#include "data/rewards/ResourceReward.h"
#include "services/rewards/IResourceCollectorFactory.h"

namespace Services {

void RewardReceiver::Receive(const Data::IReward* reward) {
    // Rewards of other kinds are not paid here.
    const auto* resource = dynamic_cast<const Data::ResourceReward*>(reward);
    // A null reward ends here too, as dynamic_cast of a null pointer gives null.
    if (!resource) return;
    _factory.Create(resource->ID())->GiveReward(resource->Value());
}

void RewardReceiver::Receive(std::span<const std::shared_ptr<Data::IReward>> rewards) {
    for (const auto& reward : rewards) Receive(reward.get());
}

} // namespace Services
