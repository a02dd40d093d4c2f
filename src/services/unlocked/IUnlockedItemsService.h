#pragma once

#include "data/items/ItemData.h"
#include "infrastructure/registry/IService.h"

#include <vector>

namespace Services {

// The highest item of every chain the player has ever had.
class IUnlockedItemsService : public Infrastructure::IService {
public:
    virtual void CheckAndAddIfMax(const Core::ItemData& item) = 0;
    // The empty item when nothing of that chain was recorded.
    virtual Core::ItemData MaxInCategory(Core::ItemType itemType, int category) const = 0;
    virtual std::vector<Core::ItemData> AllSeenMaxGenerators() const = 0;
};

} // namespace Services
