#pragma once

#include "data/items/CellData.h"

#include <span>
#include <vector>

namespace Core {

// The cells one player level adds to the board, each with or without an item, in the
// order they were added.
class CellsData {
public:
    CellsData() = default;

    void AddCell(const CellData& cell) { _unlockedCellsWithContent.push_back(cell); }
    void SetList(std::span<const CellData> cells) { _unlockedCellsWithContent.assign(cells.begin(), cells.end()); }
    const std::vector<CellData>& UnlockedCellsWithContent() const { return _unlockedCellsWithContent; }

private:
    std::vector<CellData> _unlockedCellsWithContent;
};

} // namespace Core
