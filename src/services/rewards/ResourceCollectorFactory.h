/*
 * Declares the factory that processors also use as their way to the services. It owns none of
 * them: storage and level-up are bound at construction, audio later through SetAudio.
 */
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
    // Null until SetAudio is called, so callers have to check it; an effect started before that
    // flies without its sound.
    IAudioService* Audio() const override { return _audio; }
    // The audio service is registered after this factory, so it is handed over then.
    void SetAudio(IAudioService& audio) { _audio = &audio; }

private:
    IResourcesStorageService& _resourcesStorage;
    ILevelUpService& _levelUpService;
    IAudioService* _audio = nullptr;
};

} // namespace Services
