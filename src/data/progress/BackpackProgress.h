#pragma once

#include "data/items/FacadeItemData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// Items in the backpack, newest at index 0, and how many slots are open.
class BackpackProgress {
public:
    BackpackProgress() = default;
    explicit BackpackProgress(int limit) : _limit(limit) {}

    // Puts the item in front. The limit is checked by the backpack, not here.
    void Add(const Core::FacadeItemData& item);
    void IncrementLimit() { ++_limit; }
    // Mending a damaged save only; the game opens slots one by one.
    void SetLimit(int limit) { _limit = limit; }
    // Throws std::out_of_range("index") outside 0 .. Count - 1; callers check Count first.
    Core::FacadeItemData GetAndRemoveAt(int index);

    int Count() const { return static_cast<int>(_items.size()); }
    int Limit() const { return _limit; }
    const std::vector<Core::FacadeItemData>& Items() const { return _items; }

    friend bool operator==(const BackpackProgress&, const BackpackProgress&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const BackpackProgress& value);
    friend void from_json(const nlohmann::ordered_json& json, BackpackProgress& value);

private:
    std::vector<Core::FacadeItemData> _items;
    int _limit = 0;
};

} // namespace Data
