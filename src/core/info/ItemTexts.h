#pragma once

#include "data/items/ItemData.h"

#include <string>

namespace Services {
class IStaticDataProvider;
}
namespace LocalizeService {
class ILocalizationService;
}

namespace Core {

// The one place an item's player-facing name and description come from, as text keys in
// the player's language. The name is "<ID>_name"; the description is "<ID>_desc" when the
// language has one, and otherwise the hint for its kind (generator, generator part,
// resource, the last of its chain, any other item). Locked items share the texts of the
// unlocked ones. Views set the keys on their texts, so that the texts follow the language.
class ItemTexts {
public:
    ItemTexts(const Services::IStaticDataProvider& tables, const LocalizeService::ILocalizationService& texts)
        : _tables(tables), _texts(texts) {}

    std::string NameKey(const ItemData& itemData) const;
    std::string DescriptionKey(const ItemData& itemData) const;
    std::string Name(const ItemData& itemData) const;
    std::string Description(const ItemData& itemData) const;

private:
    bool IsLastOfItsChain(const ItemData& itemData) const;

    const Services::IStaticDataProvider& _tables;
    const LocalizeService::ILocalizationService& _texts;
};

} // namespace Core
