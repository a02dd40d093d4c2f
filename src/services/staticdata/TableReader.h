#pragma once

#include "data/CsvGrid.h"
#include "data/items/ItemData.h"
#include "data/rewards/RewardItemsList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

// One table as its reader sees it: the cells of a resource with typed reads that fail
// with a TableLoadError naming the resource, row and column. Row 0 is the first line
// kept by the CSV reader (the header, for every table that has one).
class TableReader {
public:
    TableReader(std::string resourceName, Data::CsvGrid grid);

    const std::string& ResourceName() const { return _resourceName; }
    // The resource's file name, as messages name it: "Generators.csv".
    const std::string& FileName() const { return _fileName; }
    int Width() const { return _grid.Width(); }
    int Height() const { return _grid.Height(); }
    const Data::CsvGrid& Grid() const { return _grid; }

    // Fails unless the table has at least `count` columns; readers call it first so that
    // a narrow table is reported once, not at the first short cell.
    void RequireColumns(int count) const;
    void RequireRows(int count) const;

    bool IsGiven(int column, int row) const;
    // The cell's text; an absent cell reads as empty.
    std::string Text(int column, int row) const;

    // A decimal integer that must be there.
    int RequiredInt(int column, int row) const;
    // A decimal integer; an absent or empty cell gives 0.
    int IntOrZero(int column, int row) const;
    // A decimal integer; an absent, empty or non-numeric cell gives 0.
    int IntOrZeroLenient(int column, int row) const;
    // A year: no timer of the game runs longer.
    static constexpr double LongestSeconds = 365.0 * 24 * 3600;
    // A number of seconds (fraction allowed, 0 to LongestSeconds); an absent or empty cell gives 0.
    float SecondsOrZero(int column, int row) const;
    // An item ID, converted; the cell must be given.
    Core::ItemData RequiredItem(int column, int row) const;
    // One item ID taken from the cell (for cells that hold several).
    Core::ItemData ItemFromText(int column, int row, std::string_view id) const;
    // Item IDs separated by semicolons, each paid once; an absent or empty cell pays nothing.
    Data::RewardItemsList RewardItemsOrNone(int column, int row) const;

    // Splits at every separator, keeping empty pieces.
    static std::vector<std::string> Split(const std::string& text, char separator);

    // "Generators.csv row 4 column 9"
    std::string Where(int column, int row) const;

    // Throws a TableLoadError at that cell. Called from a catch block, it keeps the error
    // being handled as the nested cause.
    [[noreturn]] void Fail(int column, int row, const std::string& problem) const;
    [[noreturn]] void FailNested(int column, int row, const std::string& problem) const;
    [[noreturn]] void FailTable(const std::string& problem) const;

    // `found "x"` or `found nothing`, for problem texts.
    static std::string Found(std::string_view text);
    // The start of a text, printable, for messages.
    static std::string Excerpt(std::string_view text);
    // An excerpt in double quotes: a table's own text never goes into a message raw.
    static std::string Quoted(std::string_view text);

private:
    int LineOf(int row) const;

    std::string _resourceName;
    std::string _fileName;
    Data::CsvGrid _grid;
};

} // namespace Services
