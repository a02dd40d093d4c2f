#include "data/progress/BackpackProgress.h"

#include "data/JsonMembers.h"

#include <cstdint>
#include <limits>

#include <stdexcept>

namespace Data {

void BackpackProgress::Add(const Core::FacadeItemData& item) { _items.insert(_items.begin(), item); }

Core::FacadeItemData BackpackProgress::GetAndRemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    auto it = _items.begin() + index;
    Core::FacadeItemData item = *it;
    _items.erase(it);
    return item;
}

void to_json(nlohmann::ordered_json& json, const BackpackProgress& value) {
    Engine::NewObject(json, 2);
    json.emplace("_items", value._items);
    json.emplace("_limit", value._limit);
}

void from_json(const nlohmann::ordered_json& json, BackpackProgress& value) {
    JsonMembers::RequireObject(json, "BackpackProgress");
    JsonMembers::Read(json, "_items", value._items);
    JsonMembers::Read(json, "_limit", value._limit, 0, std::numeric_limits<int>::max());
}

} // namespace Data
