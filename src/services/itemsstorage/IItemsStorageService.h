#pragma once

#include "data/items/CellsData.h"
#include "data/items/ItemData.h"
#include "engine/events/Event.h"
#include "infrastructure/registry/IService.h"
#include "services/itemsstorage/AddingItemsResult.h"
#include "services/itemsstorage/IBoardSaver.h"

#include <span>
#include <vector>

namespace Services {

// Brings items to the player through the saved progress (free cells of the saved board,
// otherwise the gift box) and saves the live board.
class IItemsStorageService : public Infrastructure::IService, public IBoardSaver {
public:
    Engine::Event<> GiftProgressChanged;

    virtual AddingItemsResult AddItemsInRandomCellsOrGift(std::span<const Core::ItemData> items) = 0;
    virtual int GiftCount() const = 0;
    // False with the empty item when the gift box is empty.
    virtual bool TryGetAndRemoveFirstItemFromGift(Core::ItemData& itemData) = 0;
    virtual void AddItemsFromConfig(const Core::CellsData& cellsData) = 0;
    virtual std::vector<Core::ItemData> BoardAndBackpackMaxRegularGenerators() const = 0;
    virtual bool HasEmptyCellOnBoard() const = 0;
    virtual bool CanTakeItemFromBackpack() const = 0;
    // Puts items straight into the gift box (saved board entries that cannot stand).
    virtual void AddItemsToGift(std::span<const Core::ItemData> items) = 0;
};

} // namespace Services
