#pragma once

#include "data/progress/ProgressResources.h"
#include "services/resources/ResourceProgress.h"

namespace Services {

// Bullets, the in-game currency ("ammunition" in tables and rewards).
class BulletsProgress final : public ResourceProgress {
public:
    using ResourceProgress::ResourceProgress;
    int Value() const override { return _progressResources.Bullets; }
    void SetValue(int value) override { _progressResources.Bullets = value; }
};

} // namespace Services
