#include "data/progress/MaxSeenItemNumbersStorage.h"

#include "data/JsonMembers.h"

#include <algorithm>

namespace Data {

void MaxSeenItemNumbersStorage::Add(const Core::ItemData& item) {
    if (std::find(_items.begin(), _items.end(), item) == _items.end()) _items.push_back(item);
}

void MaxSeenItemNumbersStorage::Remove(const Core::ItemData& item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it != _items.end()) _items.erase(it);
}

void to_json(nlohmann::ordered_json& json, const MaxSeenItemNumbersStorage& value) {
    json = nlohmann::ordered_json::object();
    json.emplace("_items", value._items);
}

void from_json(const nlohmann::ordered_json& json, MaxSeenItemNumbersStorage& value) {
    JsonMembers::RequireObject(json, "MaxSeenItemNumbersStorage");
    JsonMembers::Read(json, "_items", value._items);
}

} // namespace Data
