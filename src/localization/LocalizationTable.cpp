/*
 * Turns CSV text into a key lookup and two row lists: each usable row goes either to the map and
 * the entries or to the duplicates.
 */
#include "localization/LocalizationTable.h"

#include "data/CSVReader.h"

namespace LocalizeService {

LocalizationTable LocalizationTable::Parse(std::string_view csvText) {
    LocalizationTable table;
    Data::CsvGrid grid = Data::CSVReader::SplitCsvGrid(csvText);
    if (grid.Width() < 2) return table;
    for (int row = 1; row < grid.Height(); ++row) {
        if (!grid.IsGiven(0, row) || !grid.IsGiven(1, row)) continue;
        Entry entry{*grid(0, row), *grid(1, row), row, grid.LineNumber(row)};
        if (table._texts.contains(entry.Key)) {
            table._duplicates.push_back(std::move(entry));
            continue;
        }
        // The map copies key and text before the next line moves the entry away; in the other
        // order both strings would be moved-from.
        table._texts.emplace(entry.Key, entry.Text);
        table._entries.push_back(std::move(entry));
    }
    return table;
}

const std::string* LocalizationTable::Find(std::string_view key) const {
    auto it = _texts.find(key);
    return it == _texts.end() ? nullptr : &it->second;
}

} // namespace LocalizeService
