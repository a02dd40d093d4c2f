/*
 * Derives resource names from an item's type, category and number. Sprite look-ups are checked
 * against the resources and remembered per item, while template names are chosen from constants.
 * Effects come either from a resource item or from a category name, and only the latter is checked
 * for existence.
 */
#include "services/factory/AssetsProvider.h"

#include "data/items/ItemDataExtension.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace Services {

// A generator of category 3, number 5 gives "Category_3/Generators/item_5"; an item that is
// neither a generator nor a generator detail gives "Category_3/item_5".
std::string AssetsProvider::ItemSpritePath(const Core::ItemData& itemData) {
    std::string folder;
    if (itemData.ItemType() == Core::ItemType::Generator) folder = "Generators/";
    if (itemData.ItemType() == Core::ItemType::GeneratorDetail) folder = "GeneratorDetails/";
    return "Category_" + std::to_string(itemData.Category()) + "/" + folder + "item_" + std::to_string(itemData.Number());
}

std::string AssetsProvider::ItemPrefab(const Core::ItemData& itemData) const {
    if (itemData.ItemType() == Core::ItemType::Generator) return GeneratorTemplate;
    if (Core::ItemDataExtension::IsResource(itemData)) return ResourceTemplate;
    return ItemTemplate;
}

std::string AssetsProvider::ItemSprite(const Core::ItemData& itemData) const {
    if (auto known = _sprites.find(itemData); known != _sprites.end()) return known->second;
    std::string path = ItemSpritePath(itemData);
    // Pictures are PNG files; the default look-up knows only text extensions.
    static const char* const pictureExtensions[] = {".png", "", nullptr};
    if (!Engine::Resources::FindPath(path, pictureExtensions)) {
        Engine::Log::Debug("no picture " + path + " for " + Core::ItemDataExtension::ID(itemData) + "; shown with a placeholder");
        path = PlaceholderSprite;
    }
    // The placeholder is remembered too, so a missing picture is searched for and logged once per
    // distinct item; a file added later goes unnoticed by this provider.
    _sprites.emplace(itemData, path);
    return path;
}

std::string AssetsProvider::GetResourcesEffect(const Core::ItemData& resourceItemData) const {
    if (!Core::ItemDataExtension::IsResource(resourceItemData)) throw std::invalid_argument("Item is not resource");
    // The dereference needs CategoryName to give a value for every item that IsResource accepts.
    return "Effects/" + *Core::ItemDataExtension::CategoryName(resourceItemData);
}

std::string AssetsProvider::GetResourcesEffect(const std::string& resourceCategoryName) const {
    std::string path = "Effects/" + resourceCategoryName;
    if (!Engine::Resources::Exists(path)) throw std::invalid_argument("Incorrect name resource " + resourceCategoryName);
    return path;
}

} // namespace Services
