#include "data/progress/ShopProgress.h"

#include "data/JsonMembers.h"

#include <cstdint>
#include <limits>

namespace Data {

void to_json(nlohmann::ordered_json& json, const ShopProgress& value) {
    Engine::NewObject(json, 2);
    json.emplace("ItemsForSellContainer", value.ItemsForSellContainer);
    json.emplace("LastRefreshTime", value.LastRefreshTime);
}

void from_json(const nlohmann::ordered_json& json, ShopProgress& value) {
    JsonMembers::RequireObject(json, "ShopProgress");
    JsonMembers::Read(json, "ItemsForSellContainer", value.ItemsForSellContainer);
    JsonMembers::Read(json, "LastRefreshTime", value.LastRefreshTime, std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
}

} // namespace Data
