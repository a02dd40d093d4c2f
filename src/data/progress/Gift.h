#pragma once

#include "data/items/ItemData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// Items waiting in the gift box, oldest first; duplicates are kept.
class Gift {
public:
    void Add(const Core::ItemData& item) { _items.push_back(item); }
    int Count() const { return static_cast<int>(_items.size()); }
    // Throws std::out_of_range("index") when the box is empty; callers check Count first.
    Core::ItemData GetAndRemoveFirst();

    const std::vector<Core::ItemData>& Items() const { return _items; }

    friend bool operator==(const Gift&, const Gift&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const Gift& value);
    friend void from_json(const nlohmann::ordered_json& json, Gift& value);

private:
    std::vector<Core::ItemData> _items;
};

} // namespace Data
