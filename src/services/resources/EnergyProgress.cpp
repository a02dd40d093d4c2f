/*
 * Keeps both the energy balance and its reference time in the shared resources record.
 */
#include "services/resources/EnergyProgress.h"

#include "data/progress/ProgressResources.h"
#include "engine/device/IClock.h"

#include <cmath>

namespace Services {

int EnergyProgress::Value() const { return _progressResources.Energy; }

void EnergyProgress::SetValue(int value) { _progressResources.Energy = value; }

void EnergyProgress::AddValue(int amount) {
    ResourceProgress::AddValue(amount);
    // Reached only once the base call has accepted the change, as a refused spend throws first and
    // leaves the time alone. Adding 5 keeps the time, adding -5 restarts it.
    if (amount < 0) SetLastTimeEnergyOutAsNow();
}

std::int64_t EnergyProgress::LastTimeEnergyOut() const { return _progressResources.LastTimeEnergyOut; }

void EnergyProgress::SetLastTimeEnergyOut(std::int64_t time) { _progressResources.LastTimeEnergyOut = time; }

void EnergyProgress::SetLastTimeEnergyOutAsNow() {
    // Drops the fraction, so a reading of 12.9 is stored as 12.
    _progressResources.LastTimeEnergyOut = static_cast<std::int64_t>(std::trunc(_clock.Now()));
}

} // namespace Services
