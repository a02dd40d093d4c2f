#pragma once

#include "data/CsvGrid.h"

#include <string>
#include <string_view>
#include <vector>

namespace Data {

// Reads the comma-separated dialect of the game's tables. The dialect is part of the
// tables' contract, so it is matched rule by rule rather than with a generic parser:
// - a comma, CR or LF makes an empty field;
// - a double quote, one or more characters (a pair of quotes counts as one), and a
//   closing quote make a quoted field (commas inside stay in the value);
// - anything else runs up to the next comma, CR or LF;
// after each field one comma is consumed. Spaces are never trimmed.
class CSVReader {
public:
    CSVReader() = delete;

    // Splits at LF into rows of cells; pairs of quotes become one quote. The width is
    // the widest row, not counting a row's last field when it is empty. A CR before the
    // LF is dropped first, so CR-LF text gives exactly the grid of LF text, and a UTF-8
    // byte-order mark at the start is skipped. Empty lines, and the empty line after a
    // final line break, are skipped: they are not rows.
    static CsvGrid SplitCsvGrid(std::string_view csvText);

    // The fields of one line, quotes not yet unescaped.
    static std::vector<std::string> SplitCsvLine(std::string_view line);

    // Every pair of double quotes becomes one.
    static std::string Unescape(std::string_view field);
};

} // namespace Data
