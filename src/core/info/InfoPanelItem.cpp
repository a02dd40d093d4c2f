/*
 * Fills a panel with one item's picture, name and description and decides whether a sell button
 * goes with them. Construct hands over the views and has to run before Show, which otherwise
 * throws. Show passes the board, the item and the price from the item table to the button, and the
 * sale itself happens there on a tap.
 */
#include "core/info/InfoPanelItem.h"

#include "core/info/ItemInfoImage.h"
#include "core/info/ItemTexts.h"
#include "core/info/SellItemForBulletsButton.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/ILocalizationService.h"
#include "localization/UILocalization.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

#include <stdexcept>

namespace Core {

// _texts is built from _staticData, which works because the header declares _staticData first and
// members are initialised in declaration order.
InfoPanelItem::InfoPanelItem()
    : _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()),
      _storage(Infrastructure::GameContext::Current().Services().Require<Services::IResourcesStorageService>()),
      _texts(_staticData, Infrastructure::GameContext::Current().Services().Require<LocalizeService::ILocalizationService>()) {}

void InfoPanelItem::Construct(ItemInfoImage& itemInfoImage, Engine::Text& name, Engine::Text& description,
                              Engine::GameObject& sellButtonContainer, SellItemForBulletsButton& sellButton) {
    _itemInfoImage = &itemInfoImage;
    _name = &name;
    _description = &description;
    _sellButtonContainer = &sellButtonContainer;
    _sellButton = &sellButton;
}

// SellItemForBulletsButton::Execute repeats these three tests at the moment of the tap, so a
// change to the rule belongs in both places.
bool InfoPanelItem::IsSellable(const Item& item) {
    const ItemData& data = item.ItemData();
    return data.ItemType() == ItemType::Standard && !data.IsLocked() && !ItemDataExtension::IsResource(data);
}

void InfoPanelItem::Show(Item& item, Board& board) {
    if (!_itemInfoImage) throw std::logic_error("InfoPanelItem is not constructed");
    const ItemData& data = item.ItemData();
    _itemInfoImage->Show(data, false);
    LocalizeService::UILocalization::Set(*_name, _texts.NameKey(data));
    LocalizeService::UILocalization::Set(*_description, _texts.DescriptionKey(data));

    // An item without a row in the item table has no price and is not offered for sale.
    const Services::ItemConfig* config = _staticData.ItemConfigsDB().FindConfig(data);
    // The pointer counts as part of the condition because config is dereferenced below whenever
    // sellable is true.
    bool sellable = IsSellable(item) && config;
    _sellButtonContainer->SetActive(sellable);
    if (sellable) _sellButton->Setup(board, item, _storage, config->CostSellBullets());
}

} // namespace Core
