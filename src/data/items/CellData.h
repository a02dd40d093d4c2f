#pragma once

#include "data/items/ItemData.h"
#include "data/items/Vector2Int.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class JsonWriter;
}

namespace Core {

// One board cell (column x, row y) and the item in it.
class CellData {
public:
    CellData() = default;
    // An empty cell.
    explicit CellData(Vector2Int coord) : _coord(coord) {}
    CellData(Vector2Int coord, const Core::ItemData& item) : _coord(coord), _item(item) {}

    Vector2Int Coord() const { return _coord; }
    const Core::ItemData& ItemData() const { return _item; }
    bool IsEmpty() const { return _item.IsEmpty(); }

    friend bool operator==(const CellData&, const CellData&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const CellData& value);
    friend void from_json(const nlohmann::ordered_json& json, CellData& value);

private:
    Vector2Int _coord;
    Core::ItemData _item;
};

} // namespace Core
