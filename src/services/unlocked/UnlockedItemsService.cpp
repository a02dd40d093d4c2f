/*
 * Records the highest item seen for each pair of item type and category, in a list inside the
 * saved game state. An item that beats its chain's record replaces it and is saved at once.
 */
#include "services/unlocked/UnlockedItemsService.h"

#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"

#include <algorithm>

namespace Services {

void UnlockedItemsService::CheckAndAddIfMax(const Core::ItemData& item) {
    Core::ItemData current = MaxInCategory(item.ItemType(), item.Category());
    // An equal or lower number ends here without a save: with 4 recorded, 4 changes nothing and 5
    // replaces it.
    if (current.Number() >= item.Number()) return;
    auto& storage = _progress.GetProgress<Data::GameStateProgress>().MaxSeenItemNumbersStorage;
    // The old record goes out as the new one comes in, because MaxInCategory returns the first
    // match and does not compare numbers.
    storage.Remove(current);
    storage.Add(item);
    _saveLoad.Save<Data::GameStateProgress>();
}

Core::ItemData UnlockedItemsService::MaxInCategory(Core::ItemType itemType, int category) const {
    const auto& items = _progress.GetProgress<Data::GameStateProgress>().MaxSeenItemNumbersStorage.Items();
    auto found = std::find_if(items.begin(), items.end(), [&](const Core::ItemData& seen) {
        return seen.ItemType() == itemType && seen.Category() == category;
    });
    return found == items.end() ? Core::ItemData() : *found;
}

std::vector<Core::ItemData> UnlockedItemsService::AllSeenMaxGenerators() const {
    std::vector<Core::ItemData> generators;
    for (const auto& seen : _progress.GetProgress<Data::GameStateProgress>().MaxSeenItemNumbersStorage.Items()) {
        if (seen.ItemType() != Core::ItemType::Generator) continue;
        if (MaxInCategory(seen.ItemType(), seen.Category()).IsSame(seen)) generators.push_back(seen);
    }
    return generators;
}

} // namespace Services
