/*
 * Credits crystal rewards through the storage service, so saving and the Changed event come with
 * it; a negative value throws before either.
 */
#include "services/rewards/ResourceCollectProcessorCrystal.h"

#include "services/resources/CrystalsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/rewards/IResourceCollectorFactory.h"

namespace Services {

void ResourceCollectProcessorCrystal::GiveReward(int value) {
    RequireNonNegative(value);
    Factory().ResourcesStorage().AddValue<CrystalsProgress>(value);
}

} // namespace Services
