#pragma once

#include "data/items/ItemData.h"

namespace Core {

// What a generator's tap costs in energy.
class IGeneratorEnergyPolicy {
public:
    virtual ~IGeneratorEnergyPolicy() = default;
    virtual int EnergyCost(const ItemData& itemData) const = 0;
    virtual bool IsEnoughEnergy(const ItemData& itemData) const = 0;
    // True when the cost was paid (or is 0); false, spending nothing, when energy is short.
    virtual bool TryChargeEnergy(const ItemData& data) = 0;
};

} // namespace Core
