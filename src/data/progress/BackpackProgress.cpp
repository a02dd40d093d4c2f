/*
 * Adds and removes backpack items by position, and saves and loads them with the slot limit
 * through one member list.
 */
#include "data/progress/BackpackProgress.h"

#include "data/RecordMembers.h"

#include <cstdint>
#include <limits>

#include <stdexcept>

namespace Data {

// Inserting in front moves every item already held up by one index, so an index kept from before
// is out of date.
void BackpackProgress::Add(const Core::FacadeItemData& item) { _items.insert(_items.begin(), item); }

Core::FacadeItemData BackpackProgress::GetAndRemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    auto it = _items.begin() + index;
    // Copied first, because erase destroys the element or overwrites it with the next one.
    Core::FacadeItemData item = *it;
    _items.erase(it);
    return item;
}

template <typename Table, typename Self>
void BackpackProgress::Members(Table& table, Self& self) {
    table.Member("_items", self._items);
    table.Member("_limit", self._limit, 0, std::numeric_limits<int>::max());
}

void WriteJson(Engine::JsonWriter& out, const BackpackProgress& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, BackpackProgress& value) {
    RecordMembers::Read(json, "BackpackProgress", value);
}

} // namespace Data
