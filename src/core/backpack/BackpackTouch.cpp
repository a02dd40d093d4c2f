/*
 * Turns one press on the backpack strip into a scroll, a tap or a drag. OnPointerDown records
 * where the content stood, and Update then follows the press each time it runs until the pointer
 * is released. Reset ends the press and makes the strip scrollable again. Once an item is being
 * dragged out, Update only waits for the release, since the item's own drag handles the rest.
 */
#include "core/backpack/BackpackTouch.h"

#include "core/backpack/BackpackArea.h"
#include "core/backpack/BackpackView.h"
#include "core/backpack/ItemInBackpack.h"
#include "core/items/Item.h"
#include "core/movement/ItemDrag.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Core {

void BackpackTouch::Construct(BackpackView& view, Engine::ScrollRect& scrollRect) {
    _view = &view;
    _scrollRect = &scrollRect;
}

void BackpackTouch::OnPointerDown(Engine::PointerEventData&) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    // Without content there is nothing to measure a scroll against, so the press is not tracked at
    // all.
    if (!scroll || !scroll->Content()) return;
    _scrollContentPos = scroll->Content()->AnchoredPosition();
    _isDragging = true;
}

bool BackpackTouch::IsStoredHere(const Item& item) const {
    auto* stored = item.GetGameObject().GetComponent<ItemInBackpack>();
    return stored && stored->InBackPack() && stored->View() == _view.Get();
}

bool BackpackTouch::IsUnderPointer(const Item& item) const {
    for (const Engine::RaycastResult& hit :
         Engine::Raycaster::RaycastAll(Engine::World::Current(), Engine::Input::PointerPosition()))
        if (hit.gameObject == &item.GetGameObject()) return true;
    return false;
}

void BackpackTouch::Update() {
    if (!_isDragging) return;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    BackpackView* view = _view.Get();
    if (!scroll || !view) {
        Reset();
        return;
    }
    // Checked before the release, so movement seen in the last update still rules out a tap. The
    // flag stays set even if the content returns to its starting place.
    if (!_scrolled && scroll->Content() &&
        Engine::Vector2::Distance(scroll->Content()->AnchoredPosition(), _scrollContentPos) > ScrollThreshold)
        _scrolled = true;

    if (!Engine::Input::PointerHeld()) {
        Item* touched = _touchedItem.Get();
        // An item dragged out is dropped by its own drag, not here.
        if (touched && !_scrolled && !_isDraggingItem && IsStoredHere(*touched) && IsUnderPointer(*touched))
            touched->FromBackpackOnBoardInRandomCell();
        Reset();
        return;
    }
    if (_isDraggingItem) return;

    bool overBackpack = false;
    for (const Engine::RaycastResult& hit :
         Engine::Raycaster::RaycastAll(Engine::World::Current(), Engine::Input::PointerPosition())) {
        if (!hit.gameObject) continue;
        // The first stored item found under the pointer is kept for the rest of the press, so
        // passing over its neighbours does not change it.
        if (!_touchedItem)
            if (auto* item = hit.gameObject->GetComponent<Item>(); item && IsStoredHere(*item)) _touchedItem = item;
        if (hit.gameObject->GetComponent<BackpackArea>()) overBackpack = true;
    }
    if (overBackpack) return;

    // The finger has left the strip: the touched item comes along.
    Item* touched = _touchedItem.Get();
    if (!touched || !IsStoredHere(*touched) || view->Frozen()) return;
    ItemDrag& drag = touched->ItemDrag();
    drag.SetEnabled(true);
    // A refused drag leaves the item undraggable in its slot; the press goes on, and the next
    // update may try again.
    if (!drag.StartDrag()) {
        drag.SetEnabled(false);
        return;
    }
    // Stops the strip from scrolling along with the dragged item; Reset turns this back on.
    scroll->Horizontal = false;
    _isDraggingItem = true;
}

void BackpackTouch::Reset() {
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->Horizontal = true;
    _isDragging = false;
    _isDraggingItem = false;
    _touchedItem = nullptr;
    _scrolled = false;
}

} // namespace Core
