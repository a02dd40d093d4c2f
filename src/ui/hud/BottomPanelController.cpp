/*
 * Ties the gift button's visibility and the strip's width to one number, the gift count. Construct
 * stores the targets, subscribes to gift changes and lays out once; each later change runs the
 * same Layout.
 */
#include "ui/hud/BottomPanelController.h"

#include "core/board/Board.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "ui/hud/GiftButton.h"

namespace UI {

void BottomPanelController::Construct(Core::Board& board, GiftButton& giftButton, Engine::RectTransform& backpackPanel,
                                      Services::IItemsStorageService& itemsStorage) {
    _board = &board;
    _giftButton = &giftButton;
    _backpackPanel = &backpackPanel;
    _itemsStorage = &itemsStorage;
    giftButton.Construct(itemsStorage, board);
    _giftChanged = itemsStorage.GiftProgressChanged.Subscribe([this] { Layout(); });
    Layout();
}

void BottomPanelController::Layout() {
    // Called before Construct, this does nothing.
    if (!_itemsStorage) return;
    int count = _itemsStorage->GiftCount();
    bool withGift = count > 0;
    if (GiftButton* gift = _giftButton.Get()) {
        gift->GetGameObject().SetActive(withGift);
        gift->ShowCount(count);
    }
    if (Engine::RectTransform* panel = _backpackPanel.Get()) {
        // Two gifts give 420, none gives 600; the height stays as it was built.
        panel->SetSizeDelta({withGift ? BackpackWidthWithGift : BackpackWidthAlone, panel->SizeDelta().y});
        // Passes the new width down to the children stretched over the strip.
        Engine::RectTransform::ApplyLayoutRecursive(panel->GetGameObject());
    }
}

} // namespace UI
