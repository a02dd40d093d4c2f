#pragma once

#include "core/generators/IGeneratorEnergyPolicy.h"

namespace Services {
class IResourcesStorageService;
}

namespace Core {

// Energy generators are free; every other generator costs one energy a tap.
class GeneratorEnergyPolicy final : public IGeneratorEnergyPolicy {
public:
    explicit GeneratorEnergyPolicy(Services::IResourcesStorageService& resources) : _resources(resources) {}

    int EnergyCost(const ItemData& itemData) const override;
    bool IsEnoughEnergy(const ItemData& itemData) const override;
    bool TryChargeEnergy(const ItemData& data) override;

private:
    Services::IResourcesStorageService& _resources;
};

} // namespace Core
