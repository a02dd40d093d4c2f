/*
 * Takes gift items out in the order they went in and gives the box a new change mark whenever its
 * contents are replaced or shortened here.
 */
#include "data/progress/Gift.h"

#include "data/RecordMembers.h"

#include <stdexcept>

namespace Data {

Core::ItemData Gift::GetAndRemoveFirst() {
    if (_items.empty()) throw std::out_of_range("index");
    // Copied before the erase, which would leave a reference to the front item invalid.
    Core::ItemData first = _items.front();
    _items.erase(_items.begin());
    Changed();
    return first;
}

template <typename Table, typename Self>
void Gift::Members(Table& table, Self& self) {
    table.Member("_items", self._items);
}

void WriteJson(Engine::JsonWriter& out, const Gift& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, Gift& value) {
    RecordMembers::Read(json, "Gift", value);
    // Loaded items are new contents; the old mark would still name the previous ones.
    value.Changed();
}

} // namespace Data
