/*
 * Converts items to and from their string IDs and answers questions about their category. One
 * name-to-number map serves both directions: ID searches it by number, ToItemData by name. The
 * localisation keys are the ID with a suffix, so a change to the ID format changes them too.
 */
#include "data/items/ItemDataExtension.h"

#include "data/DataExtension.h"

#include <stdexcept>
#include <vector>

namespace Core {

namespace {

std::vector<std::string_view> SplitAtUnderscores(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find('_', start);
        if (end == std::string_view::npos) {
            // The last part has no underscore after it. Text without one gives a single part, so
            // the result is never empty.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

// The transparent std::less<> lets find take a string_view without building a std::string.
const std::map<std::string, int, std::less<>>& ItemDataExtension::Categories() {
    static const std::map<std::string, int, std::less<>> categories{
        {"weapon", 1}, {"food", 2}, {"cloth", 3}, {"experience", 4}, {"energy", 5}, {"ammunition", 6},
    };
    return categories;
}

std::string ItemDataExtension::ID(const ItemData& data) {
    // A category number missing from the map leaves the name empty, so number 3 gives "_3".
    std::string id = CategoryName(data).value_or("");
    if (data.ItemType() == ItemType::Generator) id += "_g";
    if (data.ItemType() == ItemType::GeneratorDetail) id += "_gd";
    return id + "_" + std::to_string(data.Number());
}

ItemData ItemDataExtension::ToItemData(std::string_view id) {
    std::vector<std::string_view> parts = SplitAtUnderscores(id);
    // The name is looked up before the parts are counted, so a lone "food" fails with "index" but
    // a lone unknown word fails with that word.
    int category = CategoryNumber(parts[0]);
    if (parts.size() < 2) throw std::out_of_range("index");
    // "weapon_3" splits into "weapon" and "3": a standard item of category 1, number 3.
    if (parts.size() == 2) return ItemData(ItemType::Standard, category, Data::DataExtension::ParseInt(parts[1]), false);
    ItemType type = parts[1] == "g" ? ItemType::Generator : ItemType::GeneratorDetail;
    return ItemData(type, category, Data::DataExtension::ParseInt(parts[2]), false);
}

std::string ItemDataExtension::NameKey(const ItemData& data) { return ID(data) + "_name"; }

std::string ItemDataExtension::DescriptionKey(const ItemData& data) { return ID(data) + "_desc"; }

std::optional<std::string> ItemDataExtension::CategoryName(const ItemData& data) { return CategoryName(data.Category()); }

std::optional<std::string> ItemDataExtension::CategoryName(int categoryNumber) {
    for (const auto& [name, number] : Categories()) {
        if (number == categoryNumber) return name;
    }
    return std::nullopt;
}

int ItemDataExtension::CategoryNumber(std::string_view category) {
    auto it = Categories().find(category);
    if (it == Categories().end()) throw std::out_of_range(std::string(category));
    return it->second;
}

bool ItemDataExtension::IsResource(const ItemData& data) {
    auto name = CategoryName(data);
    // An empty optional equals none of these names, so an unknown category gives false.
    return name == "ammunition" || name == "energy" || name == "experience";
}

// The second argument's type picks the overload: an int replaces the number, a bool the lock flag.
ItemData ItemDataExtension::With(const ItemData& itemData, int number) {
    return ItemData(itemData.ItemType(), itemData.Category(), number, itemData.IsLocked());
}

ItemData ItemDataExtension::With(const ItemData& itemData, bool isLocked) {
    return ItemData(itemData.ItemType(), itemData.Category(), itemData.Number(), isLocked);
}

} // namespace Core
