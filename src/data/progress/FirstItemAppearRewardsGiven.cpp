#include "data/progress/FirstItemAppearRewardsGiven.h"

#include "data/JsonMembers.h"

#include <algorithm>

namespace Data {

void FirstItemAppearRewardsGiven::Add(const Core::ItemData& item) {
    if (std::find(_itemsRewarded.begin(), _itemsRewarded.end(), item) == _itemsRewarded.end()) _itemsRewarded.push_back(item);
}

void to_json(nlohmann::ordered_json& json, const FirstItemAppearRewardsGiven& value) {
    json = nlohmann::ordered_json::object();
    json.emplace("_itemsRewarded", value._itemsRewarded);
}

void from_json(const nlohmann::ordered_json& json, FirstItemAppearRewardsGiven& value) {
    JsonMembers::RequireObject(json, "FirstItemAppearRewardsGiven");
    JsonMembers::Read(json, "_itemsRewarded", value._itemsRewarded);
}

} // namespace Data
