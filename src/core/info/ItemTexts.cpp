#include "core/info/ItemTexts.h"

#include "data/items/ItemDataExtension.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CategoriesConfig.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

namespace Core {

namespace {

std::string Capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

std::string NameFromId(const ItemData& data) {
    std::string category = Capitalised(ItemDataExtension::CategoryName(data).value_or("Item"));
    std::string number = std::to_string(data.Number());
    switch (data.ItemType()) {
    case ItemType::Generator: return category + " Cache " + number;
    case ItemType::GeneratorDetail: return category + " Cache Part " + number;
    default: return category + " " + number;
    }
}

} // namespace

std::string ItemTexts::Name(const ItemData& itemData) const {
    ItemData unlocked = ItemDataExtension::With(itemData, false);
    if (unlocked.ItemType() == ItemType::Generator)
        if (const auto* generator = _tables.GeneratorsDB().FindGeneratorConfig(unlocked); generator && !generator->Name().empty())
            return generator->Name();
    if (const auto* config = _tables.ItemConfigsDB().FindConfig(unlocked); config && !config->Name().empty())
        return config->Name();
    return NameFromId(unlocked);
}

std::string ItemTexts::Description(const ItemData& itemData) const {
    if (itemData.ItemType() == ItemType::Generator) return "Tap it to make new items";
    if (itemData.ItemType() == ItemType::GeneratorDetail) return "Merge the parts into a cache";
    if (ItemDataExtension::IsResource(itemData)) return "Tap it twice to collect it";
    if (IsLastOfItsChain(itemData)) return "The finest of its kind: it merges no further";
    return "Merge two alike for the next one";
}

bool ItemTexts::IsLastOfItsChain(const ItemData& itemData) const {
    const Services::CategoriesConfig& categories = _tables.CategoriesConfig();
    if (!categories.Exists(ItemDataExtension::With(itemData, false))) return false;
    return itemData.Number() >= categories.ChainLength(itemData);
}

} // namespace Core
