/*
 * Puts items into the saved game state: each new item takes a random free cell of the board and,
 * once those run out, goes to the gift box. The methods work on the one GameStateProgress record
 * fetched from the progress service, and those that change it also save it. GiftProgressChanged
 * follows the save, so a listener that asks for GiftCount gets the new number.
 */
#include "services/itemsstorage/ItemsStorageService.h"

#include "data/items/ItemDataExtension.h"
#include "engine/device/IRandom.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/unlocked/IUnlockedItemsService.h"

#include <algorithm>
#include <map>

namespace Services {

AddingItemsResult ItemsStorageService::AddItemsInRandomCellsOrGift(std::span<const Core::ItemData> items) {
    auto& state = _progress.GetProgress<Data::GameStateProgress>();
    // The cells are edited in a copy and reach the record in one step through SetCellsData below;
    // until then the board in the record is unchanged.
    std::vector<Core::CellData> cells = state.BoardState.CellsData();
    std::vector<Core::Vector2Int> freeCells;
    for (const auto& cell : cells)
        if (cell.IsEmpty()) freeCells.push_back(cell.Coord());

    AddingItemsResult result;
    for (const auto& item : items) {
        // Runs ahead of the free-cell check, so items that end up in the gift box are reported as
        // well.
        _unlockedItems.CheckAndAddIfMax(item);
        if (freeCells.empty()) {
            state.Gift.Add(item);
            result.GiftItems.push_back(item);
            continue;
        }
        // The result indexes freeCells directly, so with three free cells it has to be 0, 1 or 2.
        int index = _random.Range(0, static_cast<int>(freeCells.size()));
        Core::Vector2Int coord = freeCells[index];
        // A used cell leaves the list, which keeps two items of one call off the same cell. With
        // two free cells and three items, the third goes to the gift box.
        freeCells.erase(freeCells.begin() + index);
        for (auto& cell : cells)
            if (cell.Coord() == coord) cell = Core::CellData(coord, item);
        result.BoardItems.emplace_back(coord, item);
    }
    state.BoardState.SetCellsData(cells);
    _saveLoad.Save<Data::GameStateProgress>();
    // Raised once per call, however many items went to the gift box, and not at all when the board
    // took everything.
    if (!result.GiftItems.empty()) GiftProgressChanged.Invoke();
    return result;
}

int ItemsStorageService::GiftCount() const { return _progress.GetProgress<Data::GameStateProgress>().Gift.Count(); }

bool ItemsStorageService::TryGetAndRemoveFirstItemFromGift(Core::ItemData& itemData) {
    auto& gift = _progress.GetProgress<Data::GameStateProgress>().Gift;
    if (gift.Count() == 0) {
        itemData = Core::ItemData();
        return false;
    }
    itemData = gift.GetAndRemoveFirst();
    _saveLoad.Save<Data::GameStateProgress>();
    GiftProgressChanged.Invoke();
    return true;
}

void ItemsStorageService::AddItemsFromConfig(const Core::CellsData& cellsData) {
    auto& state = _progress.GetProgress<Data::GameStateProgress>();
    std::vector<Core::CellData> cells = state.BoardState.CellsData();
    const auto& added = cellsData.UnlockedCellsWithContent();
    // The configured cells are appended, so the cells already on the board keep their content.
    cells.insert(cells.end(), added.begin(), added.end());
    state.BoardState.SetCellsData(cells);
    _saveLoad.Save<Data::GameStateProgress>();
}

std::vector<Core::ItemData> ItemsStorageService::BoardAndBackpackMaxRegularGenerators() const {
    const auto& state = _progress.GetProgress<Data::GameStateProgress>();
    std::vector<Core::ItemData> generators;
    auto collect = [&](const Core::ItemData& item) {
        if (item.ItemType() == Core::ItemType::Generator && !item.IsLocked()) generators.push_back(item);
    };
    for (const auto& cell : state.BoardState.CellsData()) collect(cell.ItemData());
    for (const auto& item : state.BackpackProgress.Items()) collect(item.ItemData());

    std::map<int, int> highest;
    // A category seen for the first time starts at 0. Generators 1, 3 and 3 of category 2 leave 3
    // as its highest number, so the loop below returns that generator once.
    for (const auto& item : generators) highest[item.Category()] = std::max(highest[item.Category()], item.Number());
    std::vector<Core::ItemData> result;
    for (const auto& item : generators) {
        if (Core::ItemDataExtension::IsResource(item) || item.Number() != highest[item.Category()]) continue;
        if (std::find(result.begin(), result.end(), item) == result.end()) result.push_back(item);
    }
    return result;
}

bool ItemsStorageService::HasEmptyCellOnBoard() const {
    const auto& cells = _progress.GetProgress<Data::GameStateProgress>().BoardState.CellsData();
    return std::any_of(cells.begin(), cells.end(), [](const Core::CellData& cell) { return cell.IsEmpty(); });
}

bool ItemsStorageService::CanTakeItemFromBackpack() const {
    return HasEmptyCellOnBoard() && _progress.GetProgress<Data::GameStateProgress>().BackpackProgress.Count() > 0;
}

void ItemsStorageService::AddItemsToGift(std::span<const Core::ItemData> items) {
    // An empty list causes neither a save nor an event.
    if (items.empty()) return;
    auto& gift = _progress.GetProgress<Data::GameStateProgress>().Gift;
    for (const auto& item : items) gift.Add(item);
    _saveLoad.Save<Data::GameStateProgress>();
    GiftProgressChanged.Invoke();
}

void ItemsStorageService::SaveBoard(const Data::BoardState& boardState) {
    // The given state replaces the saved board whole. Items that AddItemsInRandomCellsOrGift
    // placed there are lost unless the caller's board already holds them.
    _progress.GetProgress<Data::GameStateProgress>().BoardState = boardState;
    _saveLoad.Save<Data::GameStateProgress>();
}

} // namespace Services
