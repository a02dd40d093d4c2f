/*
 * Compares three views of the board, the item objects in the scene, the grid and a saved board,
 * and describes the first mismatch in words. It first indexes the saved items and the shown
 * objects by coordinate, reporting at once any object that has no valid place. It then walks the
 * union of all coordinates, so an item present in just one view is still noticed. Nothing is
 * changed on the way.
 */
#include "core/board/BoardSceneCheck.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include <map>
#include <utility>

namespace Core {

namespace {

using Key = std::pair<int, int>;

Vector2Int CoordOf(const Key& key) { return {key.first, key.second}; }

std::string Named(const ItemData* item) { return item ? ItemDataExtension::ID(*item) : "nothing"; }

std::string AtCell(const Key& key) { return "cell " + BoardGrid::CoordText(CoordOf(key)) + ": "; }

} // namespace

std::string BoardSceneCheck::Disagreement(const Board& board, const Data::BoardState& saved) {
    if (board.LevelCompleted()) return {};

    std::map<Key, ItemData> savedItems;
    for (const CellData& cell : saved.CellsData())
        if (!cell.IsEmpty()) savedItems[{cell.Coord().x, cell.Coord().y}] = cell.ItemData();

    std::map<Key, const Item*> shown;
    const Engine::GameObject& root = board.GetGameObject();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const Engine::GameObject& object = *root.Child(i);
        const Item* item = object.GetComponent<Item>();
        // Objects that are hidden, already marked for destruction or in the backpack are not part
        // of the board's picture.
        if (!item || !object.ActiveInHierarchy() || object.PendingDestroy() || item->InBackpack()) continue;
        const Cell* cell = item->Cell();
        if (item->LeavingBoard()) {
            // A merged item is excused only while a tween runs on it; once that ends, an object
            // still present counts as left behind.
            if (Engine::Tweens::IsTweening(object)) continue;
            std::string where = cell ? AtCell({cell->X(), cell->Y()}) : std::string();
            return where + "the board still shows " + ItemDataExtension::ID(item->ItemData()) + ", which a merge took away";
        }
        if (!cell) return "the board shows " + ItemDataExtension::ID(item->ItemData()) + " in no cell";
        Key key{cell->X(), cell->Y()};
        // emplace keeps the first item and reports failure for the second, so both can be named in
        // the message.
        auto [at, added] = shown.emplace(key, item);
        if (!added)
            return AtCell(key) + "the board shows two items, " + ItemDataExtension::ID(at->second->ItemData()) + " and " +
                   ItemDataExtension::ID(item->ItemData());
    }

    // The map's order, x then y, makes the reported cell the same on every run: (1, 6) comes
    // before (2, 0).
    std::map<Key, bool> cells;
    for (const auto& [key, item] : savedItems) cells[key] = true;
    for (const auto& [key, item] : shown) cells[key] = true;
    for (Vector2Int coord : board.Grid().OccupiedCells()) cells[{coord.x, coord.y}] = true;

    for (const auto& [key, unused] : cells) {
        auto shownAt = shown.find(key);
        auto savedAt = savedItems.find(key);
        const ItemData* shownItem = shownAt == shown.end() ? nullptr : &shownAt->second->ItemData();
        const ItemData* savedItem = savedAt == savedItems.end() ? nullptr : &savedAt->second;
        const FacadeItemData* gridEntry = board.Grid().At(CoordOf(key));
        const ItemData* gridItem = gridEntry ? &gridEntry->ItemData() : nullptr;
        // Both sides must be absent, or both present and equal. Comparing presence first is what
        // makes the two dereferences valid.
        bool shownMatchesSaved = (shownItem == nullptr) == (savedItem == nullptr) && (!shownItem || *shownItem == *savedItem);
        if (!shownMatchesSaved)
            return AtCell(key) + "the board shows " + Named(shownItem) + ", the saved board holds " + Named(savedItem);
        bool gridMatchesShown = (gridItem == nullptr) == (shownItem == nullptr) && (!gridItem || *gridItem == *shownItem);
        // Equal data is not enough: the board must also return this very object for the cell, so a
        // stale reference to another object with the same item is caught.
        if (!gridMatchesShown || (shownAt != shown.end() && board.ItemAt(CoordOf(key)) != shownAt->second))
            return AtCell(key) + "the board shows " + Named(shownItem) + ", its grid holds " + Named(gridItem);
    }
    return {};
}

} // namespace Core
