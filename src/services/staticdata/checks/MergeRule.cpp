/*
 * Derives a merge result from one item's type, number and chain length, giving none for an item
 * outside the categories.
 */
#include "services/staticdata/checks/MergeRule.h"

#include "services/staticdata/tables/CategoriesConfig.h"

namespace Services {

std::optional<Core::ItemData> MergeRule::ResultOfPair(const Core::ItemData& item) const {
    if (!_categories.Exists(item)) return std::nullopt;
    int max = _categories.ChainLength(item);
    // Must precede the end-of-chain test below, which would return nothing for the last detail.
    if (item.ItemType() == Core::ItemType::GeneratorDetail && item.Number() == max) {
        return Core::ItemData(Core::ItemType::Generator, item.Category(), 1, false);
    }
    if (item.Number() >= max) return std::nullopt;
    return Core::ItemData(item.ItemType(), item.Category(), item.Number() + 1, false);
}

} // namespace Services
