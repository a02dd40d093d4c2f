/*
 * Passes experience rewards to the level-up service instead of a stored balance; a negative value
 * throws std::domain_error first.
 */
#include "services/rewards/ResourceCollectProcessorExperience.h"

#include "services/levelup/ILevelUpService.h"
#include "services/rewards/IResourceCollectorFactory.h"

namespace Services {

void ResourceCollectProcessorExperience::GiveReward(int value) {
    RequireNonNegative(value);
    Factory().LevelUpService().AddExp(value);
}

} // namespace Services
