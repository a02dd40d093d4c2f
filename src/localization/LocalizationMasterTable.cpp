/*
 * Splits the one table translators edit into the separate files the game loads. Parse keeps all
 * cells as text, and LanguageFile then writes the key column beside one chosen language column,
 * quoting where needed.
 */
#include "localization/LocalizationMasterTable.h"

#include "data/CSVReader.h"

namespace LocalizeService {

LocalizationMasterTable LocalizationMasterTable::Parse(std::string_view csvText) {
    LocalizationMasterTable table;
    Data::CsvGrid grid = Data::CSVReader::SplitCsvGrid(csvText);
    for (int row = 0; row < grid.Height(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < grid.Width(); ++column) cells.push_back(grid(column, row).value_or(""));
        table._rows.push_back(std::move(cells));
    }
    // Column 0 heads the keys, so languages start at 1: Languages()[0] belongs to column 1, and
    // that higher number is what LanguageFile takes.
    if (!table._rows.empty())
        for (std::size_t column = 1; column < table._rows[0].size(); ++column) table._languages.push_back(table._rows[0][column]);
    return table;
}

std::string LocalizationMasterTable::Quoted(std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
    std::string quoted = "\"";
    for (char c : value) {
        // A quote inside the value is written twice, so a "b" becomes "a ""b""".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string LocalizationMasterTable::LanguageFile(int column) const {
    std::string text;
    for (const std::vector<std::string>& row : _rows) {
        // Column 1 decides for every language whether a row is written, so all files made from one
        // table hold the same keys.
        if (row.size() < 2 || row[0].empty() || row[1].empty()) continue;
        // A cell beyond the row reads as empty and still gives a line, "key,", so the key is
        // present with an empty text. The conditional makes a temporary string, which the
        // reference keeps alive.
        const std::string& value = static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)] : "";
        text += Quoted(row[0]) + "," + Quoted(value) + "\n";
    }
    return text;
}

} // namespace LocalizeService
