#pragma once

#include "data/items/CellData.h"
#include "data/items/CellGeneratorData.h"
#include "data/items/Vector2Int.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// The saved board of the current level: its size, every cell with its item, and the
// state of each generator on it.
class BoardState {
public:
    BoardState() = default;
    BoardState(Core::Vector2Int size, std::span<const Core::CellData> cells,
               std::span<const Core::CellGeneratorData> generatorCells)
        : _size(size), _cellsData(cells.begin(), cells.end()), _generatorCells(generatorCells.begin(), generatorCells.end()) {}

    Core::Vector2Int Size() const { return _size; }
    const std::vector<Core::CellData>& CellsData() const { return _cellsData; }
    const std::vector<Core::CellGeneratorData>& GeneratorCells() const { return _generatorCells; }

    void SetCellsData(std::span<const Core::CellData> cells) { _cellsData.assign(cells.begin(), cells.end()); }

    // A saved record always holds a board; one without cells means none was saved.
    bool IsEmpty() const { return _cellsData.empty(); }

    friend bool operator==(const BoardState&, const BoardState&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const BoardState& value);
    friend void from_json(const nlohmann::ordered_json& json, BoardState& value);

private:
    Core::Vector2Int _size;
    std::vector<Core::CellData> _cellsData;
    std::vector<Core::CellGeneratorData> _generatorCells;
};

} // namespace Data
