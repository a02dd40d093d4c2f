#pragma once

#include "data/items/CellsData.h"

#include <map>

namespace Services {

class TableReader;

// The initial cells table, resource "InitialCells": a picture of the 7 x 7 board, top
// row first, with no header. Each field is "player level;lock flag;item ID or empty".
class InitialCellsData {
public:
    static constexpr const char* ResourceName = "InitialCells";
    static constexpr int BoardSize = 7;
    static constexpr const char* EmptyCell = "empty";

    explicit InitialCellsData(const TableReader& table);

    // The cells that open at a player level, bottom row first and left to right.
    // Throws std::out_of_range("level" + number) when the level opens none.
    const Core::CellsData& GetInitialCellsForLevel(int level) const;
    const std::map<int, Core::CellsData>& Levels() const { return _cellsByLevel; }

private:
    std::map<int, Core::CellsData> _cellsByLevel;
};

} // namespace Services
