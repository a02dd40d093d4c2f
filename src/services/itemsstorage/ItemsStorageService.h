/*
 * Declares the storage through which items enter and leave the saved game state. It keeps no items
 * of its own: every query reads the progress record again, so its answers follow changes made
 * elsewhere. The services are held by reference and must outlive it.
 */
#pragma once

#include "services/itemsstorage/IItemsStorageService.h"

namespace Engine {
class IRandom;
}

namespace Services {

class IPersistantProgressService;
class ISavedLoadService;
class IUnlockedItemsService;

class ItemsStorageService final : public IItemsStorageService {
public:
    ItemsStorageService(IPersistantProgressService& progress, ISavedLoadService& saveLoad, IUnlockedItemsService& unlockedItems,
                        Engine::IRandom& random)
        : _progress(progress), _saveLoad(saveLoad), _unlockedItems(unlockedItems), _random(random) {}

    AddingItemsResult AddItemsInRandomCellsOrGift(std::span<const Core::ItemData> items) override;
    int GiftCount() const override;
    bool TryGetAndRemoveFirstItemFromGift(Core::ItemData& itemData) override;
    void AddItemsFromConfig(const Core::CellsData& cellsData) override;
    std::vector<Core::ItemData> BoardAndBackpackMaxRegularGenerators() const override;
    bool HasEmptyCellOnBoard() const override;
    bool CanTakeItemFromBackpack() const override;
    void AddItemsToGift(std::span<const Core::ItemData> items) override;
    void SaveBoard(const Data::BoardState& boardState) override;

private:
    IPersistantProgressService& _progress;
    ISavedLoadService& _saveLoad;
    // Told of every item given to AddItemsInRandomCellsOrGift; the other ways of adding items do
    // not go through it.
    IUnlockedItemsService& _unlockedItems;
    // Chooses among the cells still free.
    Engine::IRandom& _random;
};

} // namespace Services
