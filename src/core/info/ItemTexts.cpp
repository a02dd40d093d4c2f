#include "core/info/ItemTexts.h"

#include "data/items/ItemDataExtension.h"

#include <exception>
#include <optional>
#include <string_view>

namespace Core {

namespace {

constexpr std::string_view NameSuffix = "_name";
constexpr std::string_view DescriptionSuffix = "_desc";

std::string Capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string NameOf(const ItemData& data) {
    std::string category = Capitalised(ItemDataExtension::CategoryName(data).value_or("Item"));
    std::string number = std::to_string(data.Number());
    switch (data.ItemType()) {
    case ItemType::Generator: return category + " Cache " + number;
    case ItemType::GeneratorDetail: return category + " Cache Part " + number;
    default: return category + " " + number;
    }
}

std::string DescriptionOf(const ItemData& data) {
    if (data.ItemType() == ItemType::Generator) return "Tap it to make new items";
    if (data.ItemType() == ItemType::GeneratorDetail) return "Merge the parts into a cache";
    if (ItemDataExtension::IsResource(data)) return "Tap it twice to collect it";
    return "Merge two alike for the next one";
}

// Parses the ID in front of a key's suffix; nullopt for a key that names no item.
std::optional<ItemData> ItemOfKey(const std::string& key, std::string_view suffix) {
    if (!EndsWith(key, suffix)) return std::nullopt;
    try {
        return ItemDataExtension::ToItemData(std::string_view(key).substr(0, key.size() - suffix.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::string ItemTexts::Name(const ItemData& itemData) {
    // Locked items share their texts with the unlocked ones.
    return ByKey(ItemDataExtension::NameKey(itemData));
}

std::string ItemTexts::Description(const ItemData& itemData) { return ByKey(ItemDataExtension::DescriptionKey(itemData)); }

std::string ItemTexts::ByKey(const std::string& key) {
    if (auto data = ItemOfKey(key, NameSuffix)) return NameOf(*data);
    if (auto data = ItemOfKey(key, DescriptionSuffix)) return DescriptionOf(*data);
    return key;
}

} // namespace Core
