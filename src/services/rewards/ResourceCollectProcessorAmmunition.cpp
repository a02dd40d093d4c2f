/*
 * Credits ammunition rewards to the bullets balance through the storage service, which also saves
 * and announces the change; a negative value throws first.
 */
#include "services/rewards/ResourceCollectProcessorAmmunition.h"

#include "services/resources/BulletsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/rewards/IResourceCollectorFactory.h"

namespace Services {

void ResourceCollectProcessorAmmunition::GiveReward(int value) {
    RequireNonNegative(value);
    Factory().ResourcesStorage().AddValue<BulletsProgress>(value);
}

} // namespace Services
