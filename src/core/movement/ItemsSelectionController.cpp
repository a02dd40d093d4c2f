/*
 * Keeps one selected item for the board and tells listeners which item to show or that there is
 * none. A touch shows an item without selecting it.
 */
#include "core/movement/ItemsSelectionController.h"

#include "core/board/Board.h"
#include "core/items/Item.h"
#include "core/movement/ItemSelection.h"
#include "engine/scene/GameObject.h"

namespace Core {

void ItemsSelectionController::Start() {
    if (auto* board = GetGameObject().GetComponent<Board>())
        _boardChanged = board->ItemsAppearedOrDeleted.Subscribe([this] { OnItemsAppearedOrDeleted(); });
}

void ItemsSelectionController::SetSelectedItem(ItemSelection& item) {
    // The old frame goes first, so selecting the same item again still ends with its frame on.
    if (ItemSelection* current = _currentSelected.Get()) current->SetIsSelected(false);
    if (item.GetItem().InBackpack()) {
        NothingShown.Invoke();
        return;
    }
    _currentSelected = &item;
    item.SetIsSelected(true);
    ItemShown.Invoke(item.GetItem());
}

void ItemsSelectionController::OnItemStartTouched(Item& item) {
    if (!item.InBackpack()) ItemShown.Invoke(item);
}

void ItemsSelectionController::OnItemsAppearedOrDeleted() {
    ItemSelection* current = _currentSelected.Get();
    if (current) {
        Item& item = current->GetItem();
        auto* board = GetGameObject().GetComponent<Board>();
        // What is shown stays while the selected item's cell is occupied; an empty cell, or no
        // selection, clears it.
        if (item.Cell() && board && board->ItemAt(*item.Cell())) return;
    }
    NothingShown.Invoke();
}

} // namespace Core
