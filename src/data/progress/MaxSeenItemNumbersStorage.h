#pragma once

#include "data/items/ItemData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// The highest item of each chain seen so far.
class MaxSeenItemNumbersStorage {
public:
    // Appends unless already present.
    void Add(const Core::ItemData& item);
    // Removes it if present.
    void Remove(const Core::ItemData& item);

    const std::vector<Core::ItemData>& Items() const { return _items; }

    friend bool operator==(const MaxSeenItemNumbersStorage&, const MaxSeenItemNumbersStorage&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const MaxSeenItemNumbersStorage& value);
    friend void from_json(const nlohmann::ordered_json& json, MaxSeenItemNumbersStorage& value);

private:
    std::vector<Core::ItemData> _items;
};

} // namespace Data
