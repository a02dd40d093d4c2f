#pragma once

#include <stdexcept>
#include <string>

namespace Services {

// A table that cannot be read. The message names the resource and, when known, the row
// and column, so one line tells a designer what to fix. The error that caused it, when
// there is one, stays reachable as a nested exception.
class TableLoadError : public std::runtime_error {
public:
    static constexpr int NoPosition = -1;

    TableLoadError(std::string fileName, int row, int column, int line, const std::string& problem);

    const std::string& FileName() const { return _fileName; }
    int Row() const { return _row; }
    int Column() const { return _column; }
    int Line() const { return _line; }
    const std::string& Problem() const { return _problem; }

    // "Generators.csv row 4 column 9"; the source line is added when skipped empty
    // lines make it differ from the row.
    static std::string Where(const std::string& fileName, int row, int column, int line);

private:
    std::string _fileName;
    int _row;
    int _column;
    int _line;
    std::string _problem;
};

} // namespace Services
