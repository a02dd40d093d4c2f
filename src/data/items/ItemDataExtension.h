#pragma once

#include "data/items/ItemData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Core {

// Text forms of an item: the string ID that spells items in every table
// ("weapon_3", "food_g_2", "cloth_gd_1"), its localisation keys and its category.
class ItemDataExtension {
public:
    ItemDataExtension() = delete;

    // Category name to number.
    static const std::map<std::string, int, std::less<>>& Categories();

    static std::string ID(const ItemData& data);
    // Always unlocked. Throws std::out_of_range(name) for an unknown category,
    // std::out_of_range("index") when the number is missing and
    // std::invalid_argument for a number that is not a decimal integer.
    static ItemData ToItemData(std::string_view id);

    static std::string NameKey(const ItemData& data);
    static std::string DescriptionKey(const ItemData& data);

    static std::optional<std::string> CategoryName(const ItemData& data);
    static std::optional<std::string> CategoryName(int categoryNumber);
    // Throws std::out_of_range whose message is the name itself.
    static int CategoryNumber(std::string_view category);

    // The experience, energy and ammunition categories, whatever the item type.
    static bool IsResource(const ItemData& data);

    static ItemData With(const ItemData& itemData, int number);
    static ItemData With(const ItemData& itemData, bool isLocked);
};

} // namespace Core
