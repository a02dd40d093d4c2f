/*
 * Moves an item between its stored and its free state: Construct records the strip and turns the
 * item's own taps and selection off, RemoveFromBackpack undoes this, and ReturnToCell asks the
 * strip to take a still stored item back.
 */
#include "core/backpack/ItemInBackpack.h"

#include "core/backpack/BackpackView.h"
#include "core/items/Item.h"
#include "core/items/ItemTaskFoundMarker.h"
#include "core/movement/ItemSelection.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Core {

void ItemInBackpack::Construct(BackpackView& backpackView) {
    _view = &backpackView;
    _inBackPack = true;
    ItemTaskFoundMarker::Of(GetGameObject()).SetIsCollected(false);
    if (auto* selection = GetGameObject().GetComponent<ItemSelection>()) selection->SetIsSelected(false);
    SetTapsEnabled(false);
}

void ItemInBackpack::RemoveFromBackpack() {
    if (!_inBackPack) return;
    if (BackpackView* view = _view.Get()) view->Remove(*GetGameObject().GetComponent<Item>());
    _inBackPack = false;
    // With no cell left, Board::ChangeCellForItem and Board::Delete skip clearing an old position,
    // while Board::SwitchItems throws for such an item.
    if (auto* item = GetGameObject().GetComponent<Item>()) item->SetCell(nullptr);
    SetTapsEnabled(true);
}

void ItemInBackpack::ReturnToCell() {
    if (BackpackView* view = _view.Get(); view && _inBackPack) view->MoveToInitialCell(*GetGameObject().GetComponent<Item>());
}

void ItemInBackpack::SetTapsEnabled(bool enabled) {
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) button->SetEnabled(enabled);
    if (auto* selection = GetGameObject().GetComponent<ItemSelection>()) selection->SetEnabled(enabled);
}

} // namespace Core
