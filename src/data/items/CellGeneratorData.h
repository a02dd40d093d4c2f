#pragma once

#include "data/items/GeneratorProgress.h"
#include "data/items/Vector2Int.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class JsonWriter;
}

namespace Core {

// The saved state of the generator standing in a cell.
class CellGeneratorData {
public:
    CellGeneratorData() = default;
    CellGeneratorData(Vector2Int coord, const Core::GeneratorProgress& generatorProgress)
        : _coord(coord), _generatorProgress(generatorProgress) {}

    Vector2Int Coord() const { return _coord; }
    const Core::GeneratorProgress& GeneratorProgress() const { return _generatorProgress; }

    friend bool operator==(const CellGeneratorData&, const CellGeneratorData&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const CellGeneratorData& value);
    friend void from_json(const nlohmann::ordered_json& json, CellGeneratorData& value);

private:
    Vector2Int _coord;
    Core::GeneratorProgress _generatorProgress;
};

} // namespace Core
