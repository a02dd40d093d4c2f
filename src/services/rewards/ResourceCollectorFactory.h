#pragma once

#include "services/rewards/IResourceCollectorFactory.h"

namespace Services {

class ResourceCollectorFactory final : public IResourceCollectorFactory {
public:
    ResourceCollectorFactory(IResourcesStorageService& resourcesStorage, ILevelUpService& levelUpService)
        : _resourcesStorage(resourcesStorage), _levelUpService(levelUpService) {}

    std::unique_ptr<IResourceCollectProcessor> Create(const std::string& resourceName) override;

    IResourcesStorageService& ResourcesStorage() const override { return _resourcesStorage; }
    ILevelUpService& LevelUpService() const override { return _levelUpService; }

private:
    IResourcesStorageService& _resourcesStorage;
    ILevelUpService& _levelUpService;
};

} // namespace Services
