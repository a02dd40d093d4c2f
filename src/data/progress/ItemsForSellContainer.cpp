#include "data/progress/ItemsForSellContainer.h"

#include "data/JsonMembers.h"

#include <stdexcept>

namespace Data {

const Core::ItemAmount& ItemsForSellContainer::GetByIndex(int index) const {
    CheckIndex(index);
    return _items[static_cast<size_t>(index)];
}

void ItemsForSellContainer::DecrementAmountByIndex(int index) {
    CheckIndex(index);
    Core::ItemAmount& offer = _items[static_cast<size_t>(index)];
    if (offer.Amount() > 0) offer = Core::ItemAmount(offer.ItemData(), offer.Amount() - 1);
}

void ItemsForSellContainer::CheckIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) throw std::out_of_range("index");
}

void to_json(nlohmann::ordered_json& json, const ItemsForSellContainer& value) {
    json = nlohmann::ordered_json::object();
    json.emplace("_items", value._items);
}

void from_json(const nlohmann::ordered_json& json, ItemsForSellContainer& value) {
    JsonMembers::RequireObject(json, "ItemsForSellContainer");
    JsonMembers::Read(json, "_items", value._items);
}

} // namespace Data
