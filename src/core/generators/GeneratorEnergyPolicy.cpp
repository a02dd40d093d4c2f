/*
 * Prices a generator's tap by the category of its item and takes the price from the resource
 * storage.
 */
#include "core/generators/GeneratorEnergyPolicy.h"

#include "data/items/ItemDataExtension.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/tables/CategoriesNames.h"

namespace Core {

int GeneratorEnergyPolicy::EnergyCost(const ItemData& itemData) const {
    auto name = ItemDataExtension::CategoryName(itemData);
    // An item without a category name costs one, like those of other categories.
    return name && *name == Services::CategoriesNames::Energy ? 0 : 1;
}

bool GeneratorEnergyPolicy::IsEnoughEnergy(const ItemData& itemData) const {
    return _resources.Value<Services::EnergyProgress>() >= EnergyCost(itemData);
}

bool GeneratorEnergyPolicy::TryChargeEnergy(const ItemData& data) {
    int cost = EnergyCost(data);
    // Returns before the storage is read, so a free generator works at any balance.
    if (cost == 0) return true;
    if (!IsEnoughEnergy(data)) return false;
    _resources.AddValue<Services::EnergyProgress>(-cost);
    return true;
}

} // namespace Core
