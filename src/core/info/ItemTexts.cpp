/*
 * Chooses the text keys for an item and, where a caller wants finished text, looks them up in the
 * localization service. Name and Description go through NameKey and DescriptionKey, so both forms
 * agree.
 */
#include "core/info/ItemTexts.h"

#include "data/items/ItemDataExtension.h"
#include "localization/ILocalizationService.h"
#include "localization/TextKeys.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CategoriesConfig.h"

namespace Core {

using LocalizeService::TextKeys;

std::string ItemTexts::NameKey(const ItemData& itemData) const {
    return ItemDataExtension::NameKey(ItemDataExtension::With(itemData, false));
}

std::string ItemTexts::DescriptionKey(const ItemData& itemData) const {
    // The order of the tests matters: the item's own text wins, and a generator that also counts
    // as a resource gets the generator hint.
    std::string own = ItemDataExtension::DescriptionKey(ItemDataExtension::With(itemData, false));
    if (_texts.HasKey(own)) return own;
    if (itemData.ItemType() == ItemType::Generator) return TextKeys::ItemHintGenerator;
    if (itemData.ItemType() == ItemType::GeneratorDetail) return TextKeys::ItemHintDetail;
    if (ItemDataExtension::IsResource(itemData)) return TextKeys::ItemHintResource;
    if (IsLastOfItsChain(itemData)) return TextKeys::ItemHintLast;
    return TextKeys::ItemHintMerge;
}

std::string ItemTexts::Name(const ItemData& itemData) const { return _texts.GetTextByKey(NameKey(itemData)); }

std::string ItemTexts::Description(const ItemData& itemData) const { return _texts.GetTextByKey(DescriptionKey(itemData)); }

bool ItemTexts::IsLastOfItsChain(const ItemData& itemData) const {
    const Services::CategoriesConfig& categories = _tables.CategoriesConfig();
    // An item missing from the categories is not treated as the last, so it ends up with the merge
    // hint.
    if (!categories.Exists(ItemDataExtension::With(itemData, false))) return false;
    // In a chain of 8, number 8 is the last and number 7 is not.
    return itemData.Number() >= categories.ChainLength(itemData);
}

} // namespace Core
