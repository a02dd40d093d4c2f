#pragma once

#include "data/items/ItemData.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class JsonWriter;
}

namespace Core {

// An item and how many of it: an order's requirement or a shop offer.
class ItemAmount {
public:
    ItemAmount() = default;
    ItemAmount(const Core::ItemData& itemData, int amount) : _itemData(itemData), _amount(amount) {}

    const Core::ItemData& ItemData() const { return _itemData; }
    int Amount() const { return _amount; }

    friend bool operator==(const ItemAmount&, const ItemAmount&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const ItemAmount& value);
    friend void from_json(const nlohmann::ordered_json& json, ItemAmount& value);

private:
    Core::ItemData _itemData;
    int _amount = 0;
};

} // namespace Core
