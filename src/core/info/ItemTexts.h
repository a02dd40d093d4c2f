#pragma once

#include "data/items/ItemData.h"

#include <string>

namespace Services {
class IStaticDataProvider;
}

namespace Core {

// The one place an item's player-facing name and description come from. The name is the
// tables' ("Name" of the generator table for a generator, of the item table otherwise);
// the descriptions are the game's own lines. Localisation replaces both lookups with text
// keys later; until then every view asks here.
class ItemTexts {
public:
    explicit ItemTexts(const Services::IStaticDataProvider& tables) : _tables(tables) {}

    // Locked items share the texts of the unlocked ones. An item the tables give no name is
    // named from its ID ("Weapon 3").
    std::string Name(const ItemData& itemData) const;
    std::string Description(const ItemData& itemData) const;

private:
    bool IsLastOfItsChain(const ItemData& itemData) const;

    const Services::IStaticDataProvider& _tables;
};

} // namespace Core
