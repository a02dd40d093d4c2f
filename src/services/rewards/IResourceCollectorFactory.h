#pragma once

#include "infrastructure/registry/IService.h"
#include "services/rewards/IResourceCollectProcessor.h"

#include <memory>
#include <string>

namespace Services {

class IAudioService;
class ILevelUpService;
class IResourcesStorageService;

// Makes the collect processor of a resource name: "experience", "ammunition", "energy"
// or "crystals".
class IResourceCollectorFactory : public Infrastructure::IService {
public:
    // Throws std::invalid_argument for any other name.
    virtual std::unique_ptr<IResourceCollectProcessor> Create(const std::string& resourceName) = 0;

    virtual IResourcesStorageService& ResourcesStorage() const = 0;
    virtual ILevelUpService& LevelUpService() const = 0;
    // Plays the collect sound; none where the game runs without sound (plain tests).
    virtual IAudioService* Audio() const = 0;
};

} // namespace Services
