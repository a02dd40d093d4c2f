#pragma once

#include "data/items/ItemType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace Engine {
class JsonWriter;
}

namespace Core {

// The identity of an item wherever it stands. The default value is the empty item.
// Equality covers all four fields, the lock flag included.
class ItemData {
public:
    constexpr ItemData() = default;
    constexpr ItemData(Core::ItemType itemType, int category, int number, bool isLocked)
        : _itemType(itemType), _category(category), _number(number), _isLocked(isLocked) {}
    // An unlocked standard item.
    constexpr ItemData(int category, int number) : _category(category), _number(number) {}

    constexpr Core::ItemType ItemType() const { return _itemType; }
    constexpr int Category() const { return _category; }
    constexpr int Number() const { return _number; }
    constexpr bool IsLocked() const { return _isLocked; }
    constexpr bool IsEmpty() const { return _number == 0; }

    // Same item, whether locked or not.
    constexpr bool IsSame(const ItemData& other) const {
        return _category == other._category && _number == other._number && _itemType == other._itemType;
    }

    // Log text such as "Generator_2_1_False"; never parsed.
    std::string ToString() const;

    friend constexpr bool operator==(const ItemData&, const ItemData&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const ItemData& value);
    friend void from_json(const nlohmann::ordered_json& json, ItemData& value);

private:
    Core::ItemType _itemType = Core::ItemType::Standard;
    int _category = 0;
    int _number = 0;
    bool _isLocked = false;
};

} // namespace Core

template <>
struct std::hash<Core::ItemData> {
    std::size_t operator()(const Core::ItemData& item) const noexcept {
        std::size_t h = static_cast<std::size_t>(item.ItemType());
        h = h * 31 + static_cast<std::size_t>(item.Category());
        h = h * 131 + static_cast<std::size_t>(item.Number());
        return h * 2 + (item.IsLocked() ? 1 : 0);
    }
};
