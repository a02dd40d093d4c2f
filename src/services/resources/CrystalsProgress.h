/*
 * Reads and writes the Crystals field of the shared resources record; the class stores no balance
 * of its own and inherits AddValue unchanged.
 */
#pragma once

#include "data/progress/ProgressResources.h"
#include "services/resources/ResourceProgress.h"

namespace Services {

// Crystals, the premium currency.
class CrystalsProgress final : public ResourceProgress {
public:
    using ResourceProgress::ResourceProgress;
    int Value() const override { return _progressResources.Crystals; }
    void SetValue(int value) override { _progressResources.Crystals = value; }
};

} // namespace Services
