/*
 * Saves and loads the shop's offers together with their refresh time, using one member list for
 * both directions.
 */
#include "data/progress/ShopProgress.h"

#include "data/RecordMembers.h"

#include <cstdint>
#include <limits>

namespace Data {

template <typename Table, typename Self>
void ShopProgress::Members(Table& table, Self& self) {
    table.Member("ItemsForSellContainer", self.ItemsForSellContainer);
    // Both bounds are spelled as 64-bit to match the field; a plain 0 would be an int.
    table.Member("LastRefreshTime", self.LastRefreshTime, std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
}

void WriteJson(Engine::JsonWriter& out, const ShopProgress& value) { RecordMembers::Write(out, value); }

void WriteJson(Engine::JsonWriter& out, const ShopProgress& value, MemberTexts& kept) { RecordMembers::Write(out, value, kept); }

void from_json(const nlohmann::ordered_json& json, ShopProgress& value) { RecordMembers::Read(json, "ShopProgress", value); }

} // namespace Data
