/*
 * Decides merges by comparing an item's number with the length of its chain, which the category
 * table gives for each item type. Two equal items give the next number, and the last generator
 * detail crosses over to the generator chain.
 */
#include "services/merge/MergePolicy.h"

#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CategoriesConfig.h"

#include <stdexcept>

namespace Services {

MergePolicy::MergePolicy(const IStaticDataProvider& staticData) : _categories(staticData.CategoriesConfig()) {}

bool MergePolicy::ItemsCanBeMerge(const Core::ItemData& item1, const Core::ItemData& item2, Core::ItemData& mergeResult) const {
    mergeResult = Core::ItemData();
    // The lock flag is not compared: an item frees a locked copy of itself.
    if (!item1.IsSame(item2) || item1.IsEmpty()) return false;
    int max = MaxCountInCategory(item1);
    // With three details in the category, two details of number 2 give detail 3, and two of number
    // 3 give generator 1.
    if (item1.ItemType() == Core::ItemType::GeneratorDetail && item1.Number() == max) {
        mergeResult = Core::ItemData(Core::ItemType::Generator, item1.Category(), 1, false);
        return true;
    }
    // Also stops numbers above the table's count, so no result lies past the end of the chain.
    if (item1.Number() >= max) return false;
    mergeResult = Core::ItemData(item1.ItemType(), item1.Category(), item1.Number() + 1, false);
    return true;
}

int MergePolicy::MaxCountInCategory(const Core::ItemData& item) const {
    const ICategoryConfig& config = _categories.CategoryConfig(item.Category());
    switch (item.ItemType()) {
    case Core::ItemType::Standard: return config.MainItems();
    case Core::ItemType::Generator: return config.Generators();
    case Core::ItemType::GeneratorDetail: return config.GeneratorDetails();
    }
    throw std::out_of_range("itemType");
}

bool MergePolicy::ItemIsMaxAndMergeDisable(const Core::ItemData& itemData) const {
    // The last detail still merges into a generator, so it is not an end.
    if (itemData.ItemType() == Core::ItemType::GeneratorDetail) return false;
    return itemData.Number() == MaxCountInCategory(itemData);
}

} // namespace Services
