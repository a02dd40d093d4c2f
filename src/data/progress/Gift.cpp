#include "data/progress/Gift.h"

#include "data/JsonMembers.h"

#include <stdexcept>

namespace Data {

Core::ItemData Gift::GetAndRemoveFirst() {
    if (_items.empty()) throw std::out_of_range("index");
    Core::ItemData first = _items.front();
    _items.erase(_items.begin());
    return first;
}

void to_json(nlohmann::ordered_json& json, const Gift& value) {
    json = nlohmann::ordered_json::object();
    json.emplace("_items", value._items);
}

void from_json(const nlohmann::ordered_json& json, Gift& value) {
    JsonMembers::RequireObject(json, "Gift");
    JsonMembers::Read(json, "_items", value._items);
}

} // namespace Data
