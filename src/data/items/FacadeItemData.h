#pragma once

#include "data/items/GeneratorProgress.h"
#include "data/items/ItemData.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class JsonWriter;
}

namespace Core {

// An item together with its generator state, wherever an item lives off the board.
class FacadeItemData {
public:
    FacadeItemData() = default;
    explicit FacadeItemData(const Core::ItemData& itemData) : _itemData(itemData) {}
    FacadeItemData(const Core::ItemData& itemData, const Core::GeneratorProgress& generatorProgress)
        : _itemData(itemData), _generatorProgress(generatorProgress) {}

    const Core::ItemData& ItemData() const { return _itemData; }
    bool IsGenerator() const { return _itemData.ItemType() == ItemType::Generator; }

    // Throws std::logic_error("Item is not generator") for any other item.
    const Core::GeneratorProgress& GeneratorProgress() const;

    friend bool operator==(const FacadeItemData&, const FacadeItemData&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const FacadeItemData& value);
    friend void from_json(const nlohmann::ordered_json& json, FacadeItemData& value);

private:
    Core::ItemData _itemData;
    Core::GeneratorProgress _generatorProgress;
};

} // namespace Core
