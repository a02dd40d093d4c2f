/*
 * Joins the shared flight to the bullets payment under one name, which selects the effect
 * template, the counter icon and the factory's match.
 */
#pragma once

#include "services/rewards/AResourceCollectProcessor.h"

namespace Services {

// Bullets.
class ResourceCollectProcessorAmmunition final : public AResourceCollectProcessor {
public:
    static constexpr const char* Name = "ammunition";

    using AResourceCollectProcessor::AResourceCollectProcessor;

    std::string ResourceName() const override { return Name; }
    void GiveReward(int value) override;
};

} // namespace Services
