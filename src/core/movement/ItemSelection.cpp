#include "core/movement/ItemSelection.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemsMovement.h"
#include "core/movement/ItemsSelectionController.h"
#include "engine/scene/GameObject.h"

namespace Core {

void ItemSelection::Construct(ItemsSelectionController& controller, Board& board, ItemsMovement& itemsMovement) {
    _controller = &controller;
    _board = &board;
    // Listens once, whatever happened before.
    _beganDrug = itemsMovement.BeganDrug.Subscribe([this] { SetIsSelected(false); });
    // Here rather than at Start: an item built into the backpack is switched off before its
    // first frame and may be dropped on the board in the frame it is switched on again.
    if (auto* drag = GetGameObject().GetComponent<ItemDrag>()) {
        _endDrag = drag->EndDrag.Subscribe([this](Cell& cell) { OnEndDrag(cell); });
        _endDragNoCell = drag->EndDragNoCell.Subscribe([this] { SetAsSelected(); });
    }
}

Item& ItemSelection::GetItem() const { return *GetGameObject().GetComponent<Item>(); }

void ItemSelection::OnPointerDown(Engine::PointerEventData&) {
    if (_controller) _controller->OnItemStartTouched(GetItem());
}

void ItemSelection::SetAsSelected() {
    if (_controller) _controller->SetSelectedItem(*this);
}

void ItemSelection::SetIsSelected(bool selected) {
    _isSelected = selected;
    if (Engine::GameObject* marker = GetGameObject().Find(SelectionMarkerName)) marker->SetActive(selected);
}

void ItemSelection::OnEndDrag(Cell& cell) {
    Item& dragged = GetItem();
    Item* inCell = _board->ItemAt(cell);
    if (!inCell) {
        if (!dragged.ItemData().IsLocked()) SetAsSelected();
        return;
    }
    Cell* own = dragged.Cell();
    bool mergedAway = own && _board->ItemAt(*own) != &dragged;
    if (!own || own->X() == -1 || mergedAway || inCell->ItemData().IsLocked() || dragged.ItemData().IsLocked()) {
        if (auto* selection = inCell->GetGameObject().GetComponent<ItemSelection>()) selection->SetAsSelected();
        return;
    }
    SetAsSelected();
}

} // namespace Core
