#pragma once

#include "data/items/ItemData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// Items whose first-appearance reward has been paid.
class FirstItemAppearRewardsGiven {
public:
    // Appends unless an equal item (lock flag included) is already there.
    void Add(const Core::ItemData& item);

    const std::vector<Core::ItemData>& ItemsRewarded() const { return _itemsRewarded; }

    friend bool operator==(const FirstItemAppearRewardsGiven&, const FirstItemAppearRewardsGiven&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const FirstItemAppearRewardsGiven& value);
    friend void from_json(const nlohmann::ordered_json& json, FirstItemAppearRewardsGiven& value);

private:
    std::vector<Core::ItemData> _itemsRewarded;
};

} // namespace Data
