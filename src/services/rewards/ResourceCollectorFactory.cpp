/*
 * Turns a resource name into a new processor by comparing it with the Name constant of the
 * processor classes. The processor keeps a reference to this factory and reaches the storage,
 * level-up and audio services through it, so the factory must outlive it.
 */
#include "services/rewards/ResourceCollectorFactory.h"

#include "services/rewards/ResourceCollectProcessorAmmunition.h"
#include "services/rewards/ResourceCollectProcessorCrystal.h"
#include "services/rewards/ResourceCollectProcessorEnergy.h"
#include "services/rewards/ResourceCollectProcessorExperience.h"

#include <stdexcept>

namespace Services {

std::unique_ptr<IResourceCollectProcessor> ResourceCollectorFactory::Create(const std::string& resourceName) {
    if (resourceName == ResourceCollectProcessorExperience::Name)
        return std::make_unique<ResourceCollectProcessorExperience>(*this);
    if (resourceName == ResourceCollectProcessorAmmunition::Name)
        return std::make_unique<ResourceCollectProcessorAmmunition>(*this);
    if (resourceName == ResourceCollectProcessorEnergy::Name) return std::make_unique<ResourceCollectProcessorEnergy>(*this);
    if (resourceName == ResourceCollectProcessorCrystal::Name) return std::make_unique<ResourceCollectProcessorCrystal>(*this);
    // Names must match exactly, including case: "energy" gets a processor, "Energy" ends here.
    throw std::invalid_argument("resourceName");
}

} // namespace Services
