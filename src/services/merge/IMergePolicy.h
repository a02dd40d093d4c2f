#pragma once

#include "data/items/ItemData.h"
#include "infrastructure/registry/IService.h"

namespace Services {

// Decides from identities alone whether two items merge and into what.
class IMergePolicy : public Infrastructure::IService {
public:
    // True with the result when they merge; false with the empty item otherwise.
    virtual bool ItemsCanBeMerge(const Core::ItemData& item1, const Core::ItemData& item2, Core::ItemData& mergeResult) const = 0;
    virtual int MaxCountInCategory(const Core::ItemData& item) const = 0;
    // The last of its chain: shows the end-of-chain marker. Generator details never do.
    virtual bool ItemIsMaxAndMergeDisable(const Core::ItemData& itemData) const = 0;
};

} // namespace Services
