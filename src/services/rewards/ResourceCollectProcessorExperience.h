#pragma once

#include "services/rewards/AResourceCollectProcessor.h"

namespace Services {

// Experience goes to the level-up service; its counter is the level view's icon.
class ResourceCollectProcessorExperience final : public AResourceCollectProcessor {
public:
    static constexpr const char* Name = "experience";

    using AResourceCollectProcessor::AResourceCollectProcessor;

    std::string ResourceName() const override { return Name; }
    void GiveReward(int value) override;
};

} // namespace Services
