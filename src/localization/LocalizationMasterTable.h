#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LocalizeService {

// The table translators edit: column 0 the keys, one column per language with the
// language's name in row 0. The language files the game loads are made from it.
class LocalizationMasterTable {
public:
    static LocalizationMasterTable Parse(std::string_view csvText);

    // Row 0's names of the language columns, in column order.
    const std::vector<std::string>& Languages() const { return _languages; }
    // The file of the language in column `column` (from 1): one line per row whose key
    // and first-language text are given, "key,text", header included. A value with a
    // comma, a quote or a line break is quoted, its quotes doubled.
    std::string LanguageFile(int column) const;

    // A field as the tables' reader reads it back.
    static std::string Quoted(std::string_view value);

private:
    std::vector<std::string> _languages;
    // Rows of cells as read; a missing cell is empty.
    std::vector<std::vector<std::string>> _rows;
};

} // namespace LocalizeService
