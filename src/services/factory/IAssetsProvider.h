#pragma once

#include "data/items/ItemData.h"
#include "infrastructure/registry/IService.h"

#include <string>

namespace Services {

// Names the templates, pictures and effects that belong to an item.
class IAssetsProvider : public Infrastructure::IService {
public:
    virtual std::string ItemPrefab(const Core::ItemData& itemData) const = 0;
    virtual std::string ItemSprite(const Core::ItemData& itemData) const = 0;
    // Throws std::invalid_argument("Item is not resource").
    virtual std::string GetResourcesEffect(const Core::ItemData& resourceItemData) const = 0;
    // Throws std::invalid_argument("Incorrect name resource " + name).
    virtual std::string GetResourcesEffect(const std::string& resourceCategoryName) const = 0;
    virtual std::string CharacterIconSprite(const std::string& characterName) const = 0;
    virtual std::string HandTutorialFactory() const = 0;
};

} // namespace Services
