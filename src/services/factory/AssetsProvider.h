#pragma once

#include "data/items/ItemData.h"
#include "services/factory/IAssetsProvider.h"

#include <string>
#include <unordered_map>

namespace Services {

class AssetsProvider final : public IAssetsProvider {
public:
    static constexpr const char* ItemTemplate = "Item";
    static constexpr const char* GeneratorTemplate = "ItemGenerator";
    static constexpr const char* ResourceTemplate = "ItemResource";
    // Shown for an item whose picture is missing, so the item stays visible and usable.
    static constexpr const char* PlaceholderSprite = "UI/question_mark";

    // The picture's path as the item names it, whether or not the file exists.
    static std::string ItemSpritePath(const Core::ItemData& itemData);

    std::string ItemPrefab(const Core::ItemData& itemData) const override;
    // The placeholder when the item has no picture.
    std::string ItemSprite(const Core::ItemData& itemData) const override;
    std::string GetResourcesEffect(const Core::ItemData& resourceItemData) const override;
    std::string GetResourcesEffect(const std::string& resourceCategoryName) const override;
    std::string CharacterIconSprite(const std::string& characterName) const override { return characterName; }
    std::string HandTutorialFactory() const override { return "HandTutorialFactory"; }

private:
    // Each item's picture is looked for on disk once a run: items are made all the time.
    mutable std::unordered_map<Core::ItemData, std::string> _sprites;
};

} // namespace Services
