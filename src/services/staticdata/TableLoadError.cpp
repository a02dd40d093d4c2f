#include "services/staticdata/TableLoadError.h"

namespace Services {

// The base class is initialised first, so Where reads fileName before it is moved into _fileName.
TableLoadError::TableLoadError(std::string fileName, int row, int column, int line, const std::string& problem)
    : std::runtime_error(Where(fileName, row, column, line) + ": " + problem), _fileName(std::move(fileName)), _row(row),
      _column(column), _line(line), _problem(problem) {}

std::string TableLoadError::Where(const std::string& fileName, int row, int column, int line) {
    std::string where = fileName;
    if (row != NoPosition) {
        where += " row " + std::to_string(row);
        if (line != NoPosition && line != row + 1) where += " (line " + std::to_string(line) + ")";
    }
    if (column != NoPosition) where += " column " + std::to_string(column);
    return where;
}

} // namespace Services
