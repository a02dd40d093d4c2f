/*
 * Moves one gift from the storage to the board on a press. Execute runs its checks first, then
 * removes the item, creates it on the chosen cell and only afterwards plays the flight, so the
 * item already belongs to its cell while it flies. The same class shows the count that the bottom
 * panel's controller passes in.
 */
#include "ui/hud/GiftButton.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/movement/ItemDrag.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/itemsstorage/IItemsStorageService.h"

namespace UI {

void GiftButton::Construct(Services::IItemsStorageService& itemsStorage, Core::Board& board) {
    _itemsStorage = &itemsStorage;
    _board = &board;
}

void GiftButton::Execute() {
    Core::Board* board = _board.Get();
    if (!board || !_itemsStorage) return;
    // A completed level's board no longer saves: an item taken out now would be lost.
    if (board->LevelCompleted()) return;
    Core::Cell* cell = nullptr;
    // The cell is found before the box is touched, so a full board costs no gift.
    if (!board->RandomEmptyCell(cell)) {
        _noSpace.Play(GetGameObject());
        return;
    }
    Core::ItemData itemData;
    if (!_itemsStorage->TryGetAndRemoveFirstItemFromGift(itemData)) return;
    // Both writes land in this frame's commit: the box without the item, then the board with it.
    Core::Item& item = board->CreateItemAndSave(*cell, itemData, Core::Board::ItemCreationReason::Default);

    Engine::Transform& transform = item.GetTransform();
    // Out of the middle of the button.
    transform.SetPosition(Engine::RectTransform::Of(GetGameObject()).WorldRect().Center());
    // Read after SetPosition, so the drop starts at the button; y grows downwards.
    Engine::Vector2 below = transform.LocalPosition() + Engine::Vector2{0, DropDistance};
    // Can't be dragged while it flies, 0.33 + 0.4 = 0.73 seconds in all.
    item.ItemDrag().SetEnabled(false);
    // A Ref, not a pointer: the item may be gone before the flight ends.
    Engine::Ref<Core::Item> flying(&item);
    auto flight = Engine::Tweens::NewSequence();
    flight->Append(Engine::Tweens::MoveLocal(transform, below, DropSeconds));
    flight->Append(Engine::Tweens::Move(transform, cell->GetTransform().Position(), FlySeconds));
    flight->OnComplete([flying] {
        if (Core::Item* landed = flying.Get()) landed->ItemDrag().SetEnabled(true);
    });
    flight->SetTarget(item.GetGameObject());
}

void GiftButton::SetCountText(Engine::Text& text) { _countText = &text; }

void GiftButton::ShowCount(int count) {
    if (Engine::Text* text = _countText.Get()) text->SetText(std::to_string(count));
}

void GiftButton::PlayAlert() {
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) animator->SetTrigger(Alert);
}

} // namespace UI
