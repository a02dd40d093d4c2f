#pragma once

#include "data/progress/IProgress.h"
#include "data/progress/ItemsForSellContainer.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

namespace Engine {
class JsonWriter;
}

namespace Data {

class MemberTexts;

// The shop's current offers and when they were last renewed.
class ShopProgress final : public IProgress {
public:
    static constexpr std::string_view TypeName = "ShopProgress";

    Data::ItemsForSellContainer ItemsForSellContainer;
    // Local clock seconds since 1970.
    std::int64_t LastRefreshTime = 0;

    bool operator==(const ShopProgress&) const = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);
};

void WriteJson(Engine::JsonWriter& out, const ShopProgress& value);
// Copies the long members that have not changed since `kept` saw them.
void WriteJson(Engine::JsonWriter& out, const ShopProgress& value, MemberTexts& kept);
void from_json(const nlohmann::ordered_json& json, ShopProgress& value);

} // namespace Data
