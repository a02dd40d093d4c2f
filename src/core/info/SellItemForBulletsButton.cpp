/*
 * Removes one item from the board and credits its price in bullets. Construct subscribes to the
 * tap, and Setup supplies the board, item, balances and price for each showing. Execute checks the
 * item again, forgets it, destroys it and then pays. Disabling the button also forgets the item,
 * so Setup is needed before the next sale.
 */
#include "core/info/SellItemForBulletsButton.h"

#include "core/board/Board.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/IResourcesStorageService.h"

#include <stdexcept>
#include <string>

namespace Core {

void SellItemForBulletsButton::Construct(Engine::Button& button, Engine::Text& costText) {
    _button = &button;
    _costText = &costText;
    _clicked = button.Clicked.Subscribe([this] { Execute(); });
}

void SellItemForBulletsButton::Setup(Board& board, Item& item, Services::IResourcesStorageService& resourcesStorage,
                                     int itemCost) {
    // A price of 0 is accepted: the item is then removed without a payment.
    if (itemCost < 0) throw std::invalid_argument("itemCost");
    _board = &board;
    _processingItem = &item;
    _resourcesStorage = &resourcesStorage;
    _itemCost = itemCost;
    if (_costText)
        LocalizeService::UILocalization::Set(*_costText, LocalizeService::TextKeys::InfoSell, {std::to_string(itemCost)});
}

bool SellItemForBulletsButton::Execute() {
    // A tap that reaches a button with nothing to sell (already sold, or the item is gone)
    // is ignored rather than ending the game.
    if (!IsSetUp()) {
        Engine::Log::Warning("SellItemForBulletsButton is Not constructed!");
        return false;
    }
    Item& item = *_processingItem.Get();
    Board& board = *_board;
    Services::IResourcesStorageService& storage = *_resourcesStorage;
    // Copied out with the references above because Forget clears the fields, and _itemCost would
    // read 0 at the payment.
    int cost = _itemCost;
    const ItemData& data = item.ItemData();
    // The board must still hold this very item in its cell; one that was moved off or replaced
    // since Setup fails the comparison.
    bool onBoard = item.Cell() && board.ItemAt(*item.Cell()) == &item;
    // The item may have changed since the panel was filled, so the conditions of
    // InfoPanelItem::IsSellable are tested again.
    if (!onBoard || data.IsLocked() || data.ItemType() != ItemType::Standard || ItemDataExtension::IsResource(data)) {
        Engine::Log::Warning("not sellable: " + ItemDataExtension::ID(data));
        Forget();
        return false;
    }
    // Forgotten first: the board's change below hides this panel, and nothing may sell it again.
    Forget();
    // Neither item nor data, which refers into it, is used after this call.
    board.Destroy(item);
    if (cost > 0) storage.AddValue<Services::BulletsProgress>(cost);
    return true;
}

void SellItemForBulletsButton::OnDisable() { Forget(); }

void SellItemForBulletsButton::OnDestroy() { _clicked.Disconnect(); }

// The button, its text and the click subscription stay, so a later Setup is enough to reuse the
// component.
void SellItemForBulletsButton::Forget() {
    _board = nullptr;
    _processingItem = nullptr;
    _resourcesStorage = nullptr;
    _itemCost = 0;
}

} // namespace Core
