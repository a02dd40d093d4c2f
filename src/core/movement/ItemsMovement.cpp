/*
 * Decides what a drop does. A cell outside the level sends the item back, an empty one takes it,
 * and an occupied one is tried as a merge first, then as a swap, with a return when neither is
 * possible. The board's records change before the slide starts, so the animation only catches up
 * with them.
 */
#include "core/movement/ItemsMovement.h"

#include "core/backpack/ItemInBackpack.h"
#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/merge/Merger.h"
#include "core/movement/ItemFlyAnimation.h"
#include "core/movement/ItemForceMovement.h"
#include "engine/scene/GameObject.h"

namespace Core {

Board& ItemsMovement::GetBoard() const { return *GetGameObject().GetComponent<Board>(); }

void ItemsMovement::OnStartDragItem(Item& item) {
    // Drawn above every other item.
    item.GetGameObject().SetAsLastSibling();
    // An item from the backpack leaves the selection frames on the board as they are.
    if (!item.InBackpack()) BeganDrug.Invoke();
}

void ItemsMovement::OnEndDragOnCell(Item& item, Cell& cell) {
    Board& board = GetBoard();
    if (!board.CellIsIncludeInLevel(cell)) {
        ReturnSelectedItemToInitialPosition(item);
        return;
    }
    if (!board.ItemAt(cell)) {
        PlaceOnEmptyCell(item, cell);
        return;
    }
    ProcessOccupiedCell(item, cell);
}

void ItemsMovement::PlaceOnEmptyCell(Item& item, Cell& cell) {
    if (item.InBackpack()) {
        // Out of the list in memory first: the board's save writes both in one record.
        item.ItemInBackpack().RemoveFromBackpack();
        GetBoard().PlaceItemAt(item, cell);
    } else {
        GetBoard().ChangeCellForItem(item, cell);
    }
    item.ItemForceMovement().AnimateMove(cell);
}

void ItemsMovement::ProcessOccupiedCell(Item& selectedItem, Cell& cell) {
    Board& board = GetBoard();
    // After a merge the selected item has left the board and is on its way out, so nothing below
    // may touch it.
    if (board.Merger().TryMerge(selectedItem, cell)) return;
    Item* target = board.ItemAt(cell);
    // A swap needs a cell to give in exchange, which a backpack item lacks. An item dropped on its
    // own cell also ends here, because TryMerge refuses to merge it with itself.
    if (selectedItem.InBackpack() || selectedItem.Cell() == &cell || (target && target->ItemData().IsLocked())) {
        ReturnSelectedItemToInitialPosition(selectedItem);
        return;
    }
    SwitchItems(selectedItem, cell);
}

void ItemsMovement::SwitchItems(Item& selectedItem, Cell& cell) {
    Board& board = GetBoard();
    Item* other = board.ItemAt(cell);
    // Both the other item and the old cell are read before the board swaps them.
    Cell* oldCell = selectedItem.Cell();
    board.SwitchItems(selectedItem, cell);
    selectedItem.ItemForceMovement().AnimateMove(cell);
    auto* flying = other->GetGameObject().GetComponent<ItemFlyAnimation>();
    // An item in flight is redirected, so that a forced move and the flight do not drive one
    // position together.
    if (flying && flying->IsProcessing())
        flying->SwitchDestination(*other, *oldCell);
    else
        other->ItemForceMovement().AnimateMove(*oldCell);
}

void ItemsMovement::ReturnSelectedItemToInitialPosition(Item& item) {
    if (item.InBackpack()) {
        item.ItemInBackpack().ReturnToCell();
        return;
    }
    if (Cell* cell = item.Cell()) item.ItemForceMovement().AnimateMove(*cell);
}

} // namespace Core
