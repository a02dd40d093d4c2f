/*
 * Keeps a list of items in the order they were first added, with Add refusing an item equal to one
 * it holds. Writing and reading both go through the single field named in Members.
 */
#include "data/progress/FirstItemAppearRewardsGiven.h"

#include "data/RecordMembers.h"

#include <algorithm>

namespace Data {

void FirstItemAppearRewardsGiven::Add(const Core::ItemData& item) {
    // Adding A, B, then A again leaves A, B.
    if (std::find(_itemsRewarded.begin(), _itemsRewarded.end(), item) == _itemsRewarded.end()) _itemsRewarded.push_back(item);
}

template <typename Table, typename Self>
void FirstItemAppearRewardsGiven::Members(Table& table, Self& self) {
    table.Member("_itemsRewarded", self._itemsRewarded);
}

void WriteJson(Engine::JsonWriter& out, const FirstItemAppearRewardsGiven& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, FirstItemAppearRewardsGiven& value) {
    RecordMembers::Read(json, "FirstItemAppearRewardsGiven", value);
}

} // namespace Data
