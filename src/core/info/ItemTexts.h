#pragma once

#include "data/items/ItemData.h"

#include <string>

namespace Core {

// The player-facing name and description of an item, looked up by its text keys
// (NameKey / DescriptionKey). Until the game has language files these are English texts
// built here; a localisation service replaces this one lookup.
class ItemTexts {
public:
    ItemTexts() = delete;

    static std::string Name(const ItemData& itemData);
    static std::string Description(const ItemData& itemData);
    // The text behind a key of the form "<id>_name" or "<id>_desc"; the key itself when unknown.
    static std::string ByKey(const std::string& key);
};

} // namespace Core
