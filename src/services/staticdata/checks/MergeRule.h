#pragma once

#include "data/items/ItemData.h"

#include <optional>

namespace Services {

class CategoriesConfig;

// What two equal items merge into, by the chain lengths alone: the next item of the
// chain, generator 1 for two last details, nothing at the end of a chain.
class MergeRule {
public:
    explicit MergeRule(const CategoriesConfig& categories) : _categories(categories) {}

    std::optional<Core::ItemData> ResultOfPair(const Core::ItemData& item) const;

private:
    const CategoriesConfig& _categories;
};

} // namespace Services
