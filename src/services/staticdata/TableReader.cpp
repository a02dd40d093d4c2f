/*
 * Reads typed values out of a CSV grid and turns a bad cell into a TableLoadError with its
 * position. The typed reads fetch the text through Text, parse it and hand failures to Fail or,
 * inside a catch block, to FailNested, which keeps the parser's error as the cause. IsGiven
 * separates an optional cell left out from one that is wrong. Arguments run column first, then
 * row, while TableLoadError takes the row first.
 */
#include "services/staticdata/TableReader.h"

#include "data/DataExtension.h"
#include "data/items/ItemDataExtension.h"
#include "services/staticdata/TableLoadError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace Services {

namespace {

// Why ToItemData refused a text, in words a designer can act on.
std::string ItemIdProblem(std::string_view id) {
    // Rethrows the exception being handled to sort it by type, so this must be called from inside
    // a catch block; with no active exception the program would terminate.
    try {
        throw;
    } catch (const std::out_of_range& error) {
        std::string what = error.what();
        // The message "index" marks a missing number; any other out_of_range message is taken as
        // the category name. This ties the wording to what ToItemData throws.
        if (what == "index") return "expected an item ID, " + TableReader::Found(id) + " (no number after the category)";
        return "expected an item ID, " + TableReader::Found(id) + " (unknown category \"" + TableReader::Excerpt(what) + "\")";
    } catch (const std::invalid_argument&) {
        return "expected an item ID, " + TableReader::Found(id) + " (its number is not a whole number)";
    } catch (...) {
        return "expected an item ID, " + TableReader::Found(id);
    }
}

} // namespace

// Members are initialised in declaration order, so _fileName is built from _resourceName, not from
// the parameter that has already been moved from.
TableReader::TableReader(std::string resourceName, Data::CsvGrid grid)
    : _resourceName(std::move(resourceName)), _fileName(_resourceName + ".csv"), _grid(std::move(grid)) {}

void TableReader::RequireColumns(int count) const {
    if (_grid.Width() < count) {
        FailTable("expected at least " + std::to_string(count) + " columns, found " + std::to_string(_grid.Width()));
    }
}

// The header line counts too: asking for 2 means a header and one data row.
void TableReader::RequireRows(int count) const {
    if (_grid.Height() < count) {
        FailTable("expected at least " + std::to_string(count) + " lines, found " + std::to_string(_grid.Height()));
    }
}

// A column beyond the table's width counts as not given. The row is passed on unchecked, so
// callers keep it within the grid.
bool TableReader::IsGiven(int column, int row) const {
    if (column >= _grid.Width()) return false;
    return _grid.IsGiven(column, row);
}

std::string TableReader::Text(int column, int row) const {
    if (column >= _grid.Width()) return {};
    return _grid.At(column, row).value_or("");
}

int TableReader::RequiredInt(int column, int row) const {
    std::string text = Text(column, row);
    if (text.empty()) Fail(column, row, "expected a whole number, found nothing");
    try {
        return Data::DataExtension::ParseInt(text);
    } catch (const std::invalid_argument&) {
        FailNested(column, row, "expected a whole number, " + Found(text));
    }
}

int TableReader::IntOrZero(int column, int row) const {
    if (!IsGiven(column, row)) return 0;
    return RequiredInt(column, row);
}

// Differs from IntOrZero only for text that is not a number: "abc" gives 0 here and an error
// there.
int TableReader::IntOrZeroLenient(int column, int row) const {
    if (!IsGiven(column, row)) return 0;
    try {
        return Data::DataExtension::ParseInt(Text(column, row));
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

float TableReader::SecondsOrZero(int column, int row) const {
    if (!IsGiven(column, row)) return 0.0f;
    std::string text = Text(column, row);
    // Parsed as a double so that the limit is checked before narrowing to float. The fixed format
    // stops at an exponent and end must reach the last character, so "1.5" is read while "1e3" and
    // "2 s" are refused.
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // from_chars also accepts "inf" and "nan", hence the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Fail(column, row, "expected a number of seconds, " + Found(text));
    }
    // A negative timer would make the recharge countdown meaningless, a huge one would
    // never end and overflows the moments it is added to.
    if (value < 0.0 || value > LongestSeconds)
        Fail(column, row,
             "expected a number of seconds from 0 to " + std::to_string(static_cast<long long>(LongestSeconds)) + ", " +
                 Found(text));
    return static_cast<float>(value);
}

Core::ItemData TableReader::RequiredItem(int column, int row) const {
    std::string text = Text(column, row);
    if (text.empty()) Fail(column, row, "expected an item ID, found nothing");
    return ItemFromText(column, row, text);
}

Core::ItemData TableReader::ItemFromText(int column, int row, std::string_view id) const {
    try {
        return Core::ItemDataExtension::ToItemData(id);
    } catch (const std::exception&) {
        FailNested(column, row, ItemIdProblem(id));
    }
}

Data::RewardItemsList TableReader::RewardItemsOrNone(int column, int row) const {
    if (!IsGiven(column, row)) return {};
    std::vector<Data::RewardItem> items;
    // Split keeps empty pieces, so a trailing semicolon sends an empty ID to ItemFromText. An ID
    // written twice adds two entries of amount 1.
    for (const std::string& id : Split(Text(column, row), ';')) {
        items.emplace_back(ItemFromText(column, row, id), 1);
    }
    return Data::RewardItemsList(items);
}

// A text with n separators gives n + 1 pieces: "a;;b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> TableReader::Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            // After a trailing separator start equals text.size(), which substr permits and
            // answers with an empty piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string TableReader::Where(int column, int row) const { return TableLoadError::Where(_fileName, row, column, LineOf(row)); }

void TableReader::Fail(int column, int row, const std::string& problem) const {
    throw TableLoadError(_fileName, row, column, LineOf(row), problem);
}

// throw_with_nested captures the exception being handled at this moment; outside a catch block the
// error would carry no cause.
void TableReader::FailNested(int column, int row, const std::string& problem) const {
    std::throw_with_nested(TableLoadError(_fileName, row, column, LineOf(row), problem));
}

void TableReader::FailTable(const std::string& problem) const {
    throw TableLoadError(_fileName, TableLoadError::NoPosition, TableLoadError::NoPosition, TableLoadError::NoPosition, problem);
}

std::string TableReader::Found(std::string_view text) {
    if (text.empty()) return "found nothing";
    return "found \"" + Excerpt(text) + "\"";
}

// A cell may be megabytes of anything: the message shows its start, with bytes that are
// not printable written as \xNN so the line stays one readable line.
std::string TableReader::Excerpt(std::string_view text) {
    // The limit counts source bytes, so 60 unprintable ones still become 240 characters.
    constexpr std::size_t most = 60;
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < most; ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The backslash is escaped as well, so a literal "\x0A" in a cell cannot be mistaken for
        // an escaped newline.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    if (text.size() > most) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

std::string TableReader::Quoted(std::string_view text) { return "\"" + Excerpt(text) + "\""; }

// A row outside the grid, NoPosition included, gives NoPosition, so an error about such a row can
// still be built.
int TableReader::LineOf(int row) const {
    if (row < 0 || row >= _grid.Height()) return TableLoadError::NoPosition;
    return _grid.LineNumber(row);
}

} // namespace Services
