/*
 * Ties an item's data to its scene object and sends removals and moves to the board or the
 * backpack. Construct stores the board pointer and data that later calls rely on, so it has to run
 * before anything that reaches the board. InBackpack is the switch the removal methods consult.
 * The drag, movement and backpack components are looked up on first use through accessors that
 * keep the pointer.
 */
#include "core/items/Item.h"

#include "core/backpack/BackpackView.h"
#include "core/backpack/ItemInBackpack.h"
#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/generators/Generator.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemForceMovement.h"
#include "core/movement/ItemSelection.h"
#include "data/items/ItemDataExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/merge/IMergePolicy.h"

#include <cmath>
#include <stdexcept>

namespace Core {

Item::Item() : _mergePolicy(Infrastructure::GameContext::Current().Services().Require<Services::IMergePolicy>()) {}

void Item::Construct(Board& board, const Core::ItemData& itemData, Core::Cell* cell, const std::string& sprite) {
    _board = &board;
    _itemData = itemData;
    _cell = cell;
    _sprite = sprite;
    if (Engine::Image* picture = Picture()) {
        picture->SetSprite(sprite);
        // Both tests must hold: a generator that also counts as a resource is drawn at 0.83, so
        // the template's 112-unit picture appears about 93 units wide.
        if (itemData.ItemType() == ItemType::Generator && ItemDataExtension::IsResource(itemData))
            picture->GetTransform().SetLocalScale({ResourceGeneratorImageScale, ResourceGeneratorImageScale});
    }
    // Comes after _itemData is stored, because the merge policy is asked about that data.
    SetupMaxMarkerPosition();
}

// A generator's progress is read from its component at the moment of the call, so the result is a
// snapshot and has to be fetched again after the generator changes.
Core::FacadeItemData Item::FacadeItemData() const {
    if (auto* generator = GetGameObject().GetComponent<Generator>())
        return Core::FacadeItemData(_itemData, generator->Progress());
    return Core::FacadeItemData(_itemData);
}

Engine::Image* Item::Picture() const {
    Engine::GameObject* picture = GetGameObject().Find(PictureName);
    return picture ? picture->GetComponent<Engine::Image>() : nullptr;
}

Engine::GameObject* Item::MaxMarker() const { return GetGameObject().Find(MaxMarkerName); }

bool Item::MaxMarkerShown() const {
    Engine::GameObject* marker = MaxMarker();
    return marker && marker->ActiveSelf();
}

void Item::SetupMaxMarkerPosition() {
    Engine::GameObject* marker = MaxMarker();
    if (!marker) return;
    bool show = _mergePolicy.ItemIsMaxAndMergeDisable(_itemData);
    marker->SetActive(show);
    // On a generator the marker changes sides with its stock: from x = 44 it goes to -44 when out
    // of items and back to 44 otherwise. Taking the absolute value first makes repeated calls give
    // the same side instead of flipping it.
    if (auto* generator = GetGameObject().GetComponent<Generator>()) {
        Engine::Vector2 position = marker->GetTransform().LocalPosition();
        float side = generator->IsOutOfItems() ? -1.0f : 1.0f;
        marker->GetTransform().SetLocalPosition({side * std::fabs(position.x), position.y});
    }
}

// One-way: nothing in this class clears the flag or gives the touches back. ItemDrag() throws when
// the component is absent, so it is called after the other steps are done.
void Item::LeaveBoard() {
    _leavingBoard = true;
    BlockRaycasts(false);
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) button->SetInteractable(false);
    ItemDrag().SetEnabled(false);
}

void Item::LockTouch(bool isLock) {
    if (auto* image = GetGameObject().GetComponent<Engine::Image>()) image->RaycastTarget = !isLock;
    // The picture stays out of hit testing whether locking or unlocking, so touches are governed
    // by the image on the item's own object.
    if (Engine::Image* picture = Picture()) picture->RaycastTarget = false;
}

void Item::BlockRaycasts(bool isBlock) {
    if (auto* group = GetGameObject().GetComponent<Engine::CanvasGroup>()) group->BlocksRaycasts = isBlock;
}

bool Item::InBackpack() const {
    // A const method cannot fill the cached pointer, so it searches again until the accessor has
    // stored one. An item without the component counts as not stored.
    auto* stored = _itemInBackpack ? _itemInBackpack : GetGameObject().GetComponent<Core::ItemInBackpack>();
    return stored && stored->InBackPack();
}

void Item::Delete() {
    if (InBackpack())
        DeleteFromBackpack();
    else
        _board->Delete(*this);
}

void Item::DeleteFromBackpack() {
    if (InBackpack()) ItemInBackpack().RemoveFromBackpack();
}

void Item::FromBackpackOnBoardInRandomCell() {
    if (!InBackpack()) return;
    BackpackView* view = ItemInBackpack().View();
    if (view && view->Frozen()) return;
    Core::Cell* cell = nullptr;
    // A full board ends the move before anything has changed, so the item keeps its backpack slot
    // and just plays the effect.
    if (!_board->RandomEmptyCell(cell)) {
        _noSpace.Play(GetGameObject());
        return;
    }
    Engine::RectTransform::Reparent(GetGameObject(), &_board->GetGameObject(), true);
    // Resets whatever scale the item had under its former parent.
    GetTransform().SetLocalScale({1, 1});
    // Out of the list in memory first: the board's save below writes both in one record.
    ItemInBackpack().RemoveFromBackpack();
    _board->PlaceItemAt(*this, *cell);
    ItemDrag().SetEnabled(true);
    if (auto* selection = GetGameObject().GetComponent<ItemSelection>()) selection->SetAsSelected();
    ItemForceMovement().AnimateMove(*cell, [this] { _sfx.Play("new_item"); });
}

void Item::DeleteFromBoard() {
    // A stored item is left alone here; Delete is the call that handles both places.
    if (!InBackpack()) _board->Delete(*this);
}

void Item::DestroyAndDeleteFromBoard() {
    if (!InBackpack()) _board->Destroy(*this);
}

// The three accessors share this pattern: search once, keep the pointer, and throw if the
// component is missing, so callers get a reference without a null check.
Core::ItemDrag& Item::ItemDrag() {
    if (!_itemDrag) _itemDrag = GetGameObject().GetComponent<Core::ItemDrag>();
    if (!_itemDrag) throw std::logic_error("ItemDrag");
    return *_itemDrag;
}

Core::ItemInBackpack& Item::ItemInBackpack() {
    if (!_itemInBackpack) _itemInBackpack = GetGameObject().GetComponent<Core::ItemInBackpack>();
    if (!_itemInBackpack) throw std::logic_error("ItemInBackpack");
    return *_itemInBackpack;
}

Core::ItemForceMovement& Item::ItemForceMovement() {
    if (!_itemForceMovement) _itemForceMovement = GetGameObject().GetComponent<Core::ItemForceMovement>();
    if (!_itemForceMovement) throw std::logic_error("ItemForceMovement");
    return *_itemForceMovement;
}

} // namespace Core
