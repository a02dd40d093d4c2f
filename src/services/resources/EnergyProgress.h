/*
 * Adds a timestamp to the plain balance view: a negative AddValue also moves it to the clock's
 * current time, while SetValue leaves it untouched.
 */
#pragma once

#include "services/resources/ResourceProgress.h"

#include <cstdint>

namespace Engine {
class IClock;
}

namespace Services {

// Energy and the energy timer's reference moment. Spending restarts the reference.
class EnergyProgress final : public ResourceProgress {
public:
    EnergyProgress(Data::ProgressResources& progressResources, const Engine::IClock& clock)
        : ResourceProgress(progressResources), _clock(clock) {}

    int Value() const override;
    void SetValue(int value) override;
    void AddValue(int amount) override;

    std::int64_t LastTimeEnergyOut() const;
    void SetLastTimeEnergyOut(std::int64_t time);
    void SetLastTimeEnergyOutAsNow();

private:
    // Held by reference, so the clock must outlive this view.
    const Engine::IClock& _clock;
};

} // namespace Services
