/*
 * Gives the inherited flight its resource name and adds the energy payment; the same name is what
 * the factory compares against.
 */
#pragma once

#include "services/rewards/AResourceCollectProcessor.h"

namespace Services {

// Energy.
class ResourceCollectProcessorEnergy final : public AResourceCollectProcessor {
public:
    static constexpr const char* Name = "energy";

    using AResourceCollectProcessor::AResourceCollectProcessor;

    std::string ResourceName() const override { return Name; }
    void GiveReward(int value) override;
};

} // namespace Services
