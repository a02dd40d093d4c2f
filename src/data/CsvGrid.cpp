/*
 * Checks a table's shape once, as it is built, so that later lookups need to check only the column
 * and row they are given.
 */
#include "data/CsvGrid.h"

#include <stdexcept>
#include <utility>

namespace Data {

CsvGrid::CsvGrid(int width, std::vector<std::vector<Cell>> rows, std::vector<int> lineNumbers)
    : _width(width), _rows(std::move(rows)), _lineNumbers(std::move(lineNumbers)) {
    if (width < 0) throw std::invalid_argument("width");
    // The checks read the members because the parameters were moved from above.
    if (_lineNumbers.size() != _rows.size()) throw std::invalid_argument("lineNumbers");
    for (const auto& row : _rows) {
        if (static_cast<int>(row.size()) != width) throw std::invalid_argument("rows");
    }
}

const CsvGrid::Cell& CsvGrid::At(int column, int row) const {
    if (column < 0 || column >= _width) throw std::out_of_range("column");
    CheckRow(row);
    return _rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

bool CsvGrid::IsGiven(int column, int row) const {
    // At throws for a position outside the grid, so false means an absent or empty cell.
    const Cell& cell = At(column, row);
    return cell.has_value() && !cell->empty();
}

int CsvGrid::LineNumber(int row) const {
    CheckRow(row);
    return _lineNumbers[static_cast<size_t>(row)];
}

void CsvGrid::CheckRow(int row) const {
    if (row < 0 || row >= Height()) throw std::out_of_range("row");
}

} // namespace Data
