/*
 * Supplies the name by which the shared flight finds its template and counter, and by which the
 * factory picks this class.
 */
#pragma once

#include "services/rewards/AResourceCollectProcessor.h"

namespace Services {

// Crystals.
class ResourceCollectProcessorCrystal final : public AResourceCollectProcessor {
public:
    static constexpr const char* Name = "crystals";

    using AResourceCollectProcessor::AResourceCollectProcessor;

    std::string ResourceName() const override { return Name; }
    void GiveReward(int value) override;
};

} // namespace Services
