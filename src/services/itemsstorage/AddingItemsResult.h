#pragma once

#include "data/items/CellData.h"
#include "data/items/ItemData.h"

#include <vector>

namespace Services {

// Where added items went: cells of the saved board, or the gift box; in the order given.
struct AddingItemsResult {
    std::vector<Core::CellData> BoardItems;
    std::vector<Core::ItemData> GiftItems;
};

} // namespace Services
