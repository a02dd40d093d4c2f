#pragma once

#include "data/items/ItemData.h"

namespace Core {

// An info button on an item's picture; the picture gives it the item it shows.
class IItemInfoButton {
public:
    virtual ~IItemInfoButton() = default;
    virtual void Construct(const ItemData& itemData) = 0;
};

} // namespace Core
