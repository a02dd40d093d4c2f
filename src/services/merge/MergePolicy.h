/*
 * Declares the merge rules, which keep no state between calls and depend only on the items passed
 * in and the category table.
 */
#pragma once

#include "services/merge/IMergePolicy.h"

namespace Services {

class CategoriesConfig;
class IStaticDataProvider;

class MergePolicy final : public IMergePolicy {
public:
    explicit MergePolicy(const IStaticDataProvider& staticData);

    bool ItemsCanBeMerge(const Core::ItemData& item1, const Core::ItemData& item2, Core::ItemData& mergeResult) const override;
    // Throws std::out_of_range("itemType") for an unknown type.
    int MaxCountInCategory(const Core::ItemData& item) const override;
    bool ItemIsMaxAndMergeDisable(const Core::ItemData& itemData) const override;

private:
    // Taken from the static data once, at construction, so that table must outlive the policy.
    const CategoriesConfig& _categories;
};

} // namespace Services
