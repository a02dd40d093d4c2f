#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Data {

// A table split into cells, indexed [column, row]; row 0 is the header line.
// A cell is absent when its row is shorter than the widest row.
class CsvGrid {
public:
    using Cell = std::optional<std::string>;

    CsvGrid() = default;
    // rows[r] holds exactly `width` cells; lineNumbers[r] is the 1-based source line of row r.
    CsvGrid(int width, std::vector<std::vector<Cell>> rows, std::vector<int> lineNumbers);

    int Width() const { return _width; }
    int Height() const { return static_cast<int>(_rows.size()); }

    // Throws std::out_of_range for a column at or beyond Width() or a row outside the grid.
    const Cell& At(int column, int row) const;
    const Cell& operator()(int column, int row) const { return At(column, row); }

    // True when the cell exists and holds some text: readers treat both cases the same.
    bool IsGiven(int column, int row) const;

    // Line of the source text a row came from (1-based), for error messages;
    // skipped empty lines make it differ from row + 1.
    int LineNumber(int row) const;

private:
    void CheckRow(int row) const;

    int _width = 0;
    std::vector<std::vector<Cell>> _rows;
    std::vector<int> _lineNumbers;
};

} // namespace Data
