#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace LocalizeService {

// The texts of one language file: row 0 is the header, then a key (column 0) and its
// text (column 1) per row. A row with an empty key or text adds nothing; a key seen
// before keeps its first text and is listed as a duplicate.
class LocalizationTable {
public:
    struct Entry {
        std::string Key;
        std::string Text;
        int Row = 0;
        int Line = 0;
    };

    LocalizationTable() = default;
    static LocalizationTable Parse(std::string_view csvText);

    // The text of a key, or null.
    const std::string* Find(std::string_view key) const;
    std::size_t Size() const { return _texts.size(); }
    // Every added key in file order.
    const std::vector<Entry>& Entries() const { return _entries; }
    // Rows whose key was already taken.
    const std::vector<Entry>& Duplicates() const { return _duplicates; }

private:
    std::map<std::string, std::string, std::less<>> _texts;
    std::vector<Entry> _entries;
    std::vector<Entry> _duplicates;
};

} // namespace LocalizeService
