/*
 * Pays energy rewards through the storage service; as the value is never negative here, the energy
 * reference time stays unchanged.
 */
#include "services/rewards/ResourceCollectProcessorEnergy.h"

#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/rewards/IResourceCollectorFactory.h"

namespace Services {

void ResourceCollectProcessorEnergy::GiveReward(int value) {
    RequireNonNegative(value);
    Factory().ResourcesStorage().AddValue<EnergyProgress>(value);
}

} // namespace Services
