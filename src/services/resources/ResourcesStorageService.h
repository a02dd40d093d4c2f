/*
 * Declares the service that owns the resource views and ties them to the progress record, the save
 * service and the clock. Load the progress and call InitOnProgressLoaded before reading or
 * changing a balance.
 */
#pragma once

#include "services/resources/IResourcesStorageService.h"

#include <map>
#include <memory>

namespace Engine {
class IClock;
}

namespace Services {

class IPersistantProgressService;
class ISavedLoadService;

class ResourcesStorageService final : public IResourcesStorageService {
public:
    ResourcesStorageService(IPersistantProgressService& progress, ISavedLoadService& saveLoad, const Engine::IClock& clock);

    void InitOnProgressLoaded() override;
    void SetLastTimeEnergyIsOut(std::int64_t time) override;

protected:
    ResourceProgress& View(std::type_index type) const override;
    void AddValueOf(std::type_index type, int amount) override;

private:
    IPersistantProgressService& _progress;
    ISavedLoadService& _saveLoad;
    const Engine::IClock& _clock;
    // Each key is the exact class of its view, which is what makes the static_cast in GetResource
    // valid.
    std::map<std::type_index, std::unique_ptr<ResourceProgress>> _allResources;
};

} // namespace Services
