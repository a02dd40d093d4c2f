/*
 * Keeps a list of distinct items that callers add to and remove from. Nothing here compares items
 * by rank or chain, so replacing a lower item with a higher one takes a Remove and an Add by the
 * caller.
 */
#include "data/progress/MaxSeenItemNumbersStorage.h"

#include "data/RecordMembers.h"

#include <algorithm>

namespace Data {

void MaxSeenItemNumbersStorage::Add(const Core::ItemData& item) {
    if (std::find(_items.begin(), _items.end(), item) == _items.end()) _items.push_back(item);
}

void MaxSeenItemNumbersStorage::Remove(const Core::ItemData& item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    // Erasing end() is undefined, hence the check. One erase is enough for items that came through
    // Add.
    if (it != _items.end()) _items.erase(it);
}

template <typename Table, typename Self>
void MaxSeenItemNumbersStorage::Members(Table& table, Self& self) {
    table.Member("_items", self._items);
}

void WriteJson(Engine::JsonWriter& out, const MaxSeenItemNumbersStorage& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, MaxSeenItemNumbersStorage& value) {
    RecordMembers::Read(json, "MaxSeenItemNumbersStorage", value);
}

} // namespace Data
