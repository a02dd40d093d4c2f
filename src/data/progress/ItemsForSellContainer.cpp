/*
 * Looks up and counts down shop offers by slot index, with CheckIndex guarding both paths before
 * the vector is touched.
 */
#include "data/progress/ItemsForSellContainer.h"

#include "data/RecordMembers.h"

#include <stdexcept>

namespace Data {

const Core::ItemAmount& ItemsForSellContainer::GetByIndex(int index) const {
    CheckIndex(index);
    return _items[static_cast<size_t>(index)];
}

void ItemsForSellContainer::DecrementAmountByIndex(int index) {
    CheckIndex(index);
    Core::ItemAmount& offer = _items[static_cast<size_t>(index)];
    // Swaps in a new offer with the same item and one less: 3 becomes 2, 1 becomes 0. A used-up
    // offer stays in the list, so the other slots keep their indexes.
    if (offer.Amount() > 0) offer = Core::ItemAmount(offer.ItemData(), offer.Amount() - 1);
}

void ItemsForSellContainer::CheckIndex(int index) const {
    // Compared as signed ints, so -1 is caught before callers cast to size_t; an empty list
    // rejects every index.
    if (index < 0 || index >= static_cast<int>(_items.size())) throw std::out_of_range("index");
}

template <typename Table, typename Self>
void ItemsForSellContainer::Members(Table& table, Self& self) {
    table.Member("_items", self._items);
}

void WriteJson(Engine::JsonWriter& out, const ItemsForSellContainer& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, ItemsForSellContainer& value) {
    RecordMembers::Read(json, "ItemsForSellContainer", value);
}

} // namespace Data
