/*
 * Turns a press into a drag and a release into a drop. StartDrag takes the item out of raycasts,
 * brings it under the board and lifts it above the screen; LateUpdate then follows the pointer
 * and, once it is up, restores input and sorting and calls ProcessEndDrag. That searches under the
 * pointer for a cell or a backpack and lets ItemsMovement or the backpack settle where the item
 * ends up. DragOnto and DragOntoBackpack skip the pointer stages and go straight to the same
 * outcomes.
 */
#include "core/movement/ItemDrag.h"

#include "core/backpack/BackpackView.h"
#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/movement/ItemDragAnimation.h"
#include "core/movement/ItemForceMovement.h"
#include "core/movement/ItemsMovement.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"

namespace Core {

void ItemDrag::OnBeginDrag(Engine::PointerEventData&) { StartDrag(); }

// The checks come before any change, so a refusal leaves the item as it was.
bool ItemDrag::StartDrag() {
    auto* item = GetGameObject().GetComponent<Item>();
    if (!item || !_itemsMovement || !IsActiveAndEnabled()) return false;
    // Locked items never move; nor does an item in a forced move or already dragged.
    if (item->ItemData().IsLocked() || item->ItemForceMovement().IsForcedToMove() || _isDragging) return false;
    // Stays off until LateUpdate sees the pointer up, so the item's button does not react during
    // the drag.
    SetInteractive(false);
    item->ItemForceMovement().Kill();
    // Out of a backpack slot: it follows the finger over the board, unclipped by the strip.
    Engine::GameObject& board = item->GetBoard().GetGameObject();
    // Has to come before DrawOnTop, whose search for the screen's canvas climbs from the parent.
    if (GetGameObject().Parent() != &board) Engine::RectTransform::Reparent(GetGameObject(), &board, true);
    if (auto* growth = GetGameObject().GetComponent<ItemDragAnimation>()) growth->ScaleUp();
    _itemsMovement->OnStartDragItem(*item);
    DrawOnTop(true);
    _isDragging = true;
    return true;
}

// A canvas of its own, sorted just after the one the screen draws with.
void ItemDrag::DrawOnTop(bool onTop) {
    auto* own = GetGameObject().GetComponent<Engine::Canvas>();
    if (!onTop) {
        // The canvas is kept for the next drag; only its override is switched off.
        if (own) own->OverrideSorting = false;
        return;
    }
    Engine::Canvas* screen = nullptr;
    // Starts at the parent, so the item's own canvas from an earlier drag is not taken for the
    // screen's. The nearest ancestor with a sorting root wins; without one the item keeps its
    // usual order.
    for (Engine::GameObject* object = GetGameObject().Parent(); object && !screen; object = object->Parent())
        for (Engine::Canvas* canvas : object->GetComponents<Engine::Canvas>())
            if (canvas->IsSortingRoot()) screen = canvas;
    if (!screen) return;
    if (!own) own = &GetGameObject().AddComponent<Engine::Canvas>();
    own->SetSortingLayer(screen->SortingLayerName());
    // With the screen at order 5 the item gets 6, in the same layer.
    own->SortingOrder = screen->SortingOrder + 1;
    own->OverrideSorting = true;
}

bool ItemDrag::DrawnOnTop() const {
    auto* own = GetGameObject().GetComponent<Engine::Canvas>();
    return own && own->OverrideSorting;
}

// Nothing is scaled, reparented or lifted here, and _isDragging stays false, so LateUpdate plays
// no part in this drop.
bool ItemDrag::DragOnto(Cell& cell) {
    auto* item = GetGameObject().GetComponent<Item>();
    if (!item || !_itemsMovement || !IsActiveAndEnabled()) return false;
    if (item->ItemData().IsLocked() || item->ItemForceMovement().IsForcedToMove() || _isDragging) return false;
    if (_singleTargetCell && !(cell.Coord == *_singleTargetCell)) return false;
    item->ItemForceMovement().Kill();
    _itemsMovement->OnStartDragItem(*item);
    // Taken before the drop, which may end this component's life; EndDrag is a member and must not
    // be touched after that.
    auto life = Life();
    _itemsMovement->OnEndDragOnCell(*item, cell);
    if (!life.expired()) EndDrag.Invoke(cell);
    return true;
}

// Refused while a single target cell is set, since the strip is not that cell. EndDragNoCell
// follows both outcomes, stored or sent back.
bool ItemDrag::DragOntoBackpack(BackpackView& backpack) {
    auto* item = GetGameObject().GetComponent<Item>();
    if (!item || !_itemsMovement || !IsActiveAndEnabled() || _singleTargetCell) return false;
    if (item->ItemData().IsLocked() || item->ItemForceMovement().IsForcedToMove() || _isDragging) return false;
    item->ItemForceMovement().Kill();
    _itemsMovement->OnStartDragItem(*item);
    auto life = Life();
    if (!backpack.TryAdd(*item)) _itemsMovement->OnEndDragOutOfCell(*item);
    if (!life.expired()) EndDragNoCell.Invoke();
    return true;
}

void ItemDrag::SetInteractive(bool interactive) {
    if (auto* item = GetGameObject().GetComponent<Item>()) item->BlockRaycasts(interactive);
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) button->SetInteractable(interactive);
}

void ItemDrag::LateUpdate() {
    if (!_isDragging) return;
    if (Engine::Input::PointerHeld()) {
        GetTransform().SetPosition(Engine::Input::PointerPosition());
        return;
    }
    if (auto* growth = GetGameObject().GetComponent<ItemDragAnimation>()) growth->ScaleDown();
    // Cleared before the drop is resolved, so each drag resolves once and listeners of the end
    // events see IsDragging() as false.
    _isDragging = false;
    DrawOnTop(false);
    Engine::Vector2 pointer = Engine::Input::PointerPosition();
    // Done before the drop, because the item may be gone after it.
    SetInteractive(true);
    ProcessEndDrag(pointer);
}

void ItemDrag::ProcessEndDrag(Engine::Vector2 pointer) {
    auto* item = GetGameObject().GetComponent<Item>();
    auto life = Life();
    // The dragged item lets the point through, so the cell behind the item lying there is found.
    item->BlockRaycasts(false);
    auto hits = Engine::Raycaster::RaycastAll(Engine::World::Current(), pointer);
    // Back on before the hits are walked, so the early returns below need not restore it.
    item->BlockRaycasts(true);
    // The first cell or accepting backpack in hit order takes the item. With a single target set,
    // the first hit that has an object decides: the target cell takes the drop, anything else ends
    // the search.
    for (const Engine::RaycastResult& hit : hits) {
        if (!hit.gameObject) continue;
        Cell* cell = hit.gameObject->GetComponent<Cell>();
        if (cell) {
            if (_singleTargetCell && !(cell->Coord == *_singleTargetCell)) break;
            _itemsMovement->OnEndDragOnCell(*item, *cell);
            if (!life.expired()) EndDrag.Invoke(*cell);
            return;
        }
        if (_singleTargetCell) break;
        // A full backpack shows its no-space effect and the search goes on.
        if (auto* backpack = hit.gameObject->GetComponent<BackpackView>(); backpack && backpack->TryAdd(*item)) {
            if (!life.expired()) EndDragNoCell.Invoke();
            return;
        }
    }
    // Reached when no hit took the item: nothing suitable under the pointer, a full backpack with
    // no cell behind it, or a place other than the single target.
    _itemsMovement->OnEndDragOutOfCell(*item);
    if (!life.expired()) EndDragNoCell.Invoke();
}

} // namespace Core
