#pragma once

#include "data/items/FacadeItemData.h"
#include "data/items/ItemData.h"

#include <string>

namespace Services {
class IStaticDataProvider;
}

namespace Core {

// What a saved item needs to come back as an object (on the board or in the backpack):
// a table row and, for a generator, a charge its list allows. A refused item that is a real
// item of a known chain waits in the gift box instead of being lost.
class SavedItemRules {
public:
    explicit SavedItemRules(const Services::IStaticDataProvider& staticData) : _staticData(staticData) {}

    // Why the item cannot stand ("holds weapon_g_9 without a table row"); empty when it can.
    std::string Problem(const FacadeItemData& facade) const;
    // A known item with a table row once unlocked: the gift box can keep it.
    bool CanWaitInGift(const ItemData& item) const;

private:
    const Services::IStaticDataProvider& _staticData;
};

} // namespace Core
