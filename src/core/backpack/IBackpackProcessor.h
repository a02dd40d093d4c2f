#pragma once

#include "data/items/FacadeItemData.h"

namespace Data {
class BackpackProgress;
}

namespace Core {

// The backpack's saved list and slot limit, and the rules for changing them.
class IBackpackProcessor {
public:
    virtual ~IBackpackProcessor() = default;

    virtual Data::BackpackProgress& BackpackProgress() const = 0;
    // The price in bullets of the next slot; throws std::logic_error when every slot is open.
    virtual int PriceUnlockNextCell() const = 0;
    // Puts the item in front of the list when a slot is free (not written here); false when full.
    virtual bool PlaceItemFromBoard(const FacadeItemData& item) = 0;
    // Not written here. Throws std::out_of_range("index") past the end.
    virtual void RemoveAt(int index) = 0;
    virtual bool CanAdd() const = 0;
    // Opens one more slot and writes the game state at once.
    virtual void IncrementLimit() = 0;
    virtual bool CanIncrementLimit() const = 0;
};

} // namespace Core
