#pragma once

#include "core/board/BoardGrid.h"
#include "data/items/CellData.h"
#include "data/items/CellsData.h"
#include "data/items/FacadeItemData.h"
#include "data/items/ItemAmount.h"
#include "data/items/ItemData.h"
#include "data/items/Vector2Int.h"
#include "data/progress/BoardState.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {
class IClock;
class IRandom;
} // namespace Engine

namespace Services {
class IAudioService;
class IBoardSaver;
class IGameFactory;
class IItemsStorageService;
class IPersistantProgressService;
class ISavedLoadService;
class IStaticDataProvider;
class IUnlockedItemsService;
} // namespace Services

namespace Core {

class Cell;
class Item;
class ItemsMovement;
class ItemsSelectionController;
class Merger;

// The grid of cells and the items standing in them. What stands where is kept in a
// BoardGrid; the board adds the scene objects of the cells and items on top of it. Every
// change of the grid is saved at once through the board saver, until the level is completed.
class Board final : public Engine::Component {
public:
    enum class ItemCreationReason { Default = 0, Merge = 1 };
    static constexpr int MaxPlayerLevelWithCells = 7;

    Vector2Int Size{7, 7};

    Engine::Event<> ItemsAppearedOrDeleted;
    Engine::Event<> GeneratorNeedsRecharge;

    // The services of the current run.
    Board();

    // The device's clock and random numbers; given by whoever builds the board.
    void SetDevice(const Engine::IClock& clock, Engine::IRandom& random);
    const Engine::IClock& Clock() const { return *_clock; }

    void StartLevelOnNoProgress(int expLevel);
    void StartLevelWithProgress(const Data::BoardState& state);

    Data::BoardState GetState() const;
    void Save();

    std::vector<Item*> Items() const;
    Item* ItemAt(const Cell& cell) const;
    Item* ItemAt(Vector2Int coord) const;
    Item* ItemAt(const CellData& cellData) const { return ItemAt(cellData.Coord()); }
    // The cell at a coordinate, or nullptr off the grid.
    Cell* CellAt(Vector2Int coord) const;
    bool CellIsEmpty(int x, int y) const;
    bool CellIsIncludeInLevel(const Cell& cell) const;
    // The open cells, in the order they opened.
    std::vector<Cell*> LevelIncludedCells() const;
    std::vector<Cell*> EmptyLevelIncludedCells() const;
    bool RandomEmptyCell(Cell*& cell) const;
    bool NearestCellFor(const Cell& processingCell, Cell*& cell) const;

    Item& CreateItemAndSave(Cell& cell, const ItemData& data, ItemCreationReason reason);
    Item& CreateItemWithNoSave(Vector2Int coord, const ItemData& data);
    void PlaceItemAt(Item& item, Cell& cell);
    void SwitchItems(Item& selectedItem, Cell& cell);
    void ChangeCellForItem(Item& selectedItem, Cell& cell);
    void Delete(Item& item);
    void Destroy(Item& item);
    // Throws std::out_of_range("Item Not found " + ID) when the board lacks a delivered item.
    void FindAndDeleteOnTaskComplete(std::span<const ItemAmount> itemAmounts);
    // Where FindAndDeleteOnTaskComplete would take the delivered items from, changing nothing;
    // throws as it does.
    std::vector<Vector2Int> FindDelivered(std::span<const ItemAmount> itemAmounts) const;
    // RandomEmptyCell as it will draw once the items in `leaving` are gone (the same one draw).
    bool RandomEmptyCellWithout(std::span<const Vector2Int> leaving, Cell*& cell) const;

    std::unordered_map<ItemData, int> UnlockedItemsMap() const;
    std::vector<Item*> AllUnlockedStandardItemsList() const;

    // The cells a new player level opens join the level with their items, and the
    // level-up rewards that went to the board appear; all hidden until `onNeedShow` runs.
    // The level-up service has already written both into the saved board.
    void FillPredefinedCellsAndItemsOnLevelUnlock(std::span<const CellData> unlockedItems, std::span<const CellData> rewardItems,
                                                  std::function<void()>& onNeedShow);

    void SetLevelComplete() { _levelCompleted = true; }
    bool LevelCompleted() const { return _levelCompleted; }
    void RaiseGeneratorNeedsRecharge() { GeneratorNeedsRecharge.Invoke(); }

    // What stands where. A generator's charge in it is the one of the last save; generators
    // save after every change of charge.
    const BoardGrid& Grid() const { return _grid; }

    Core::Merger& Merger() const;
    Core::ItemsMovement& Movement() const;
    ItemsSelectionController& SelectionController() const;

private:
    // Each start checks the device first; nothing is saved before a start.
    void BeginStart();
    void SetupAllCells();
    void CheckLevelIncludedCells(int level);
    Item& CreateFromFacade(Cell& cell, const FacadeItemData& facade);
    // Puts the item into the grid and shows its object there.
    void SetItemAt(Item& item, Cell& cell);
    // Shows the object of the grid's entry at the cell.
    void AttachObject(Item& item, Cell& cell);
    void ClearCell(Vector2Int coord);
    std::size_t Index(Vector2Int coord) const { return static_cast<std::size_t>(coord.y * Size.x + coord.x); }
    // Why a known item from the save cannot stand (no table row, impossible charge); empty when it can.
    std::string SavedItemProblem(const FacadeItemData& facade) const;
    bool CanWaitInGift(const ItemData& item) const;
    void ReportSavedEntry(const std::string& problem) const;
    int PlayerLevel() const;
    std::vector<Cell*> CellsAt(const std::vector<Vector2Int>& coords) const;
    void ReadGeneratorCharges(BoardGrid& grid) const;

    BoardGrid _grid;
    std::vector<Engine::Ref<Cell>> _cells;
    // The scene object of each grid entry, by cell index; empty where the grid is.
    std::vector<Engine::Ref<Item>> _objects;
    Services::IGameFactory& _factory;
    Services::IItemsStorageService& _itemsStorage;
    Services::IBoardSaver& _boardSaver;
    Services::IUnlockedItemsService& _unlockedItemsService;
    const Services::IStaticDataProvider& _staticData;
    const Services::IPersistantProgressService& _progress;
    Services::ISavedLoadService& _saveLoad;
    Services::IAudioService& _audio;
    const Engine::IClock* _clock = nullptr;
    Engine::IRandom* _random = nullptr;
    bool _started = false;
    bool _levelCompleted = false;
};

} // namespace Core
