/*
 * Pins the comma-separated dialect at two levels: SplitCsvLine, which turns one line into raw
 * fields, and SplitCsvGrid, which turns a whole text into a grid of optional cells. A table of
 * single lines runs through both, so that raw and unescaped forms are checked side by side. The
 * other tests cover grid shape, line breaks, line numbers and bounds, and the last two use random
 * texts. Cells are addressed by column first, then row, both from zero, while line numbers start
 * at 1.
 */
#include "data/CSVReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Data::CsvGrid;
using Data::CSVReader;

// The two lists have the same length in each case: unescaping changes the text of a field, not the
// number of fields.
struct LineCase {
    const char* name;
    std::string line;
    std::vector<std::string> rawFields; // as SplitCsvLine gives them
    std::vector<std::string> cells;     // after unescaping
};

// Keeps test names and failure output readable.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

std::vector<LineCase> LineCases() {
    // Quoting needs at least one character inside, so "" is an unquoted field of two quotes that
    // unescapes to one. A doubled quote does not close a field: "a"",b" is the single field a"",b
    // and then a",b. Where no closing quote follows the pair, as in "a"", the field ends at the
    // first quote of the pair and the other one becomes a field of its own.
    return {
        {"EmptyFieldBetween", "a,,b", {"a", "", "b"}, {"a", "", "b"}},
        {"TrailingCommaMakesNoField", "a,b,", {"a", "b"}, {"a", "b"}},
        {"TrailingCommaThenCrMakesEmptyField", "a,b,\r", {"a", "b", ""}, {"a", "b", ""}},
        {"QuotedKeepsComma", "\"x, y\"", {"x, y"}, {"x, y"}},
        {"QuotedPairsUnescape", "\"say \"\"hi\"\"\"", {"say \"\"hi\"\""}, {"say \"hi\""}},
        {"EmptyQuotesAreAnUnquotedField", "\"\"", {"\"\""}, {"\""}},
        {"EmptyQuotesBeforeComma", "\"\",x", {"\"\"", "x"}, {"\"", "x"}},
        {"TextAfterClosingQuoteIsNextField", "\"ab\"cd", {"ab", "cd"}, {"ab", "cd"}},
        {"UnclosedQuoteIsUnquoted", "\"a,b", {"\"a", "b"}, {"\"a", "b"}},
        {"QuoteInsideUnquotedStays", "a\"b", {"a\"b"}, {"a\"b"}},
        {"PairInsideUnquotedUnescapes", "x\"\",y", {"x\"\"", "y"}, {"x\"", "y"}},
        {"QuotedPairBeforeEndBacktracks", "\"a\"\"", {"a", "\""}, {"a", "\""}},
        {"QuotedOnlyAPair", "\"\"\"\"", {"\"\""}, {"\""}},
        {"QuotedCommaAfterPair", "\"a\"\",b\"", {"a\"\",b"}, {"a\",b"}},
        {"QuotedHoldsCarriageReturn", "\"a\rb\"", {"a\rb"}, {"a\rb"}},
        {"SpacesNeverTrimmed", " a , b ", {" a ", " b "}, {" a ", " b "}},
        {"OnlyCommas", ",,", {"", ""}, {"", ""}},
        {"CommaThenCr", ",\r", {"", ""}, {"", ""}},
        {"QuotedThenCr", "\"x\"\r", {"x", ""}, {"x", ""}},
        {"SingleCharacter", "z", {"z"}, {"z"}},
    };
}

// Declared ahead of its definition because the line cases below already call it.
void ExpectSameGrid(const CsvGrid& a, const CsvGrid& b);

class CsvLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvLineTest, SplitsFieldsAndUnescapesCells) {
    const LineCase& c = GetParam();
    EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.rawFields);

    // A header wide enough that no column of the line is cut.
    std::string header;
    // One column more than the line has cells: three cells give "h,h,h,h". The extra column keeps
    // the last check of this test inside the grid, where it finds an absent cell instead of an
    // exception.
    for (size_t i = 0; i < c.cells.size() + 1; ++i) header += i == 0 ? "h" : ",h";
    // In a grid a line's CR goes with its line break: the row is that of the LF line.
    std::string line = c.line;
    // SplitCsvLine sees the CR as text, so "a,b,\r" has a third, empty field. The grid drops the
    // CR first and has no such cell, so the case's cells do not apply and the test ends after
    // comparing the two grids.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
        ExpectSameGrid(CSVReader::SplitCsvGrid(header + "\n" + c.line), CSVReader::SplitCsvGrid(header + "\n" + line));
        return;
    }
    CsvGrid grid = CSVReader::SplitCsvGrid(header + "\n" + line);
    ASSERT_EQ(grid.Height(), 2);
    for (size_t column = 0; column < c.cells.size(); ++column) {
        // Asserted, since the next line dereferences the optional.
        ASSERT_TRUE(grid.At(static_cast<int>(column), 1).has_value()) << "column " << column;
        EXPECT_EQ(*grid.At(static_cast<int>(column), 1), c.cells[column]) << "column " << column;
    }
    EXPECT_FALSE(grid.At(static_cast<int>(c.cells.size()), 1).has_value());
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Dialect, CsvLineTest, ::testing::ValuesIn(LineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CSVReaderTest, EmptyLineHasNoFields) { EXPECT_TRUE(CSVReader::SplitCsvLine("").empty()); }

// The header gives three columns. "x,1," yields only two fields and "y" one, so the cells to their
// right are absent, which is not the same as empty.
TEST(CSVReaderTest, WidthIgnoresTrailingEmptyFieldAndShortRowsHaveAbsentCells) {
    CsvGrid grid = CSVReader::SplitCsvGrid("id,a,b\nx,1,\ny");
    EXPECT_EQ(grid.Width(), 3);
    EXPECT_EQ(grid.Height(), 3);
    EXPECT_EQ(grid.At(1, 1), std::optional<std::string>("1"));
    EXPECT_FALSE(grid.At(2, 1).has_value());
    EXPECT_EQ(grid(0, 2), std::optional<std::string>("y"));
    EXPECT_FALSE(grid(1, 2).has_value());
    EXPECT_FALSE(grid.IsGiven(1, 2));
    EXPECT_TRUE(grid.IsGiven(0, 2));

    // The comma at the end adds no field in the header either: "a,b," is two columns wide.
    CsvGrid trailing = CSVReader::SplitCsvGrid("a,b,\nc,d,");
    EXPECT_EQ(trailing.Width(), 2);
}

// Sizes are asserted first because the loops index b with the bounds of a. An absent cell and an
// empty string count as different. Line numbers are not compared, so texts with other blank lines
// can still match.
void ExpectSameGrid(const CsvGrid& a, const CsvGrid& b) {
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    for (int row = 0; row < a.Height(); ++row) {
        for (int column = 0; column < a.Width(); ++column) {
            EXPECT_EQ(a(column, row), b(column, row)) << "column " << column << " row " << row;
        }
    }
}

TEST(CSVReaderTest, CrLfGivesTheSameGridAsLf) {
    std::string lf = "ID,Name,Cost\nweapon_1,\"Knife, small\",3\nfood_2,,4\nx";
    std::string crlf = "ID,Name,Cost\r\nweapon_1,\"Knife, small\",3\r\nfood_2,,4\r\nx";
    ExpectSameGrid(CSVReader::SplitCsvGrid(lf), CSVReader::SplitCsvGrid(crlf));
    // The quoted comma does not split, otherwise the second row would have four fields.
    EXPECT_EQ(CSVReader::SplitCsvGrid(lf).Width(), 3);
}

// Rows that end in empty fields: a CR must not make the grid a column wider.
TEST(CSVReaderTest, CrLfRowsEndingInEmptyFieldsGiveTheSameGridAsLf) {
    // In "a,\r\n" a CR left on the line would count as a second field after the comma and widen
    // the grid from one column to two.
    for (std::string lf : {"a,\nb,", "a,,\nb", "a,b,c\nd,,", "x,,,\ny,\nz"}) {
        std::string crlf;
        for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        SCOPED_TRACE(lf);
        ExpectSameGrid(CSVReader::SplitCsvGrid(lf), CSVReader::SplitCsvGrid(crlf));
        // The extra line break at the end must not add a row.
        ExpectSameGrid(CSVReader::SplitCsvGrid(lf), CSVReader::SplitCsvGrid(crlf + "\r\n"));
    }
    EXPECT_EQ(CSVReader::SplitCsvGrid("a,,\r\nb").Width(), CSVReader::SplitCsvGrid("a,,\nb").Width());
}

// A UTF-8 byte-order mark is not part of the first cell, header or not.
TEST(CSVReaderTest, AByteOrderMarkIsSkipped) {
    // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // so the 1 would become part of it. Before "id" below no split is needed, as i is not a hex
    // digit.
    ExpectSameGrid(CSVReader::SplitCsvGrid("\xEF\xBB\xBF"
                                           "1;0;empty,2;0;food_1\nx,y"),
                   CSVReader::SplitCsvGrid("1;0;empty,2;0;food_1\nx,y"));
    EXPECT_EQ(*CSVReader::SplitCsvGrid("\xEF\xBB\xBFid\n").At(0, 0), "id");
}

TEST(CSVReaderTest, EmptyLinesAndFinalLineBreakAreSkippedWithTheirLineNumbers) {
    CsvGrid grid = CSVReader::SplitCsvGrid("h1,h2\n\na,b\r\n\r\nc,d\n");
    ASSERT_EQ(grid.Height(), 3);
    EXPECT_EQ(grid(0, 1), std::optional<std::string>("a"));
    EXPECT_EQ(grid(1, 2), std::optional<std::string>("d"));
    EXPECT_EQ(grid.LineNumber(0), 1);
    EXPECT_EQ(grid.LineNumber(1), 3);
    EXPECT_EQ(grid.LineNumber(2), 5);

    CsvGrid noBreak = CSVReader::SplitCsvGrid("h1,h2\na,b\nc,d");
    ExpectSameGrid(grid, noBreak);
}

TEST(CSVReaderTest, EmptyTextIsAnEmptyGrid) {
    for (const char* text : {"", "\n", "\r\n\n"}) {
        CsvGrid grid = CSVReader::SplitCsvGrid(text);
        EXPECT_EQ(grid.Width(), 0) << text;
        EXPECT_EQ(grid.Height(), 0) << text;
    }
}

TEST(CSVReaderTest, CellsOutsideTheGridThrow) {
    CsvGrid grid = CSVReader::SplitCsvGrid("a,b\nc,d");
    // Both indexes are checked at the upper end, and a negative column throws instead of wrapping
    // round.
    EXPECT_THROW(grid.At(2, 0), std::out_of_range);
    EXPECT_THROW(grid.At(-1, 0), std::out_of_range);
    EXPECT_THROW(grid.At(0, 2), std::out_of_range);
    EXPECT_THROW(grid.LineNumber(2), std::out_of_range);
}

// Text without quotes or carriage returns must split exactly like a plain comma split.
TEST(CSVReaderTest, TextWithoutQuotesMatchesAPlainSplit) {
    // The fixed seed and plain modulo give the same texts on each run, so a failure can be
    // repeated.
    std::mt19937 random(1234);
    // The comma stands twice, making a third of the characters commas on average, so empty fields
    // and commas at the end of a line come up often.
    const char alphabet[] = {'a', 'b', ',', ',', '\n', ' '};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        int length = static_cast<int>(random() % 40);
        // sizeof equals the element count only because the elements are single chars and the array
        // has no terminator.
        for (int i = 0; i < length; ++i) text += alphabet[random() % sizeof(alphabet)];

        std::vector<std::vector<std::string>> expected;
        std::stringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty()) continue;
            std::vector<std::string> fields;
            std::string field;
            for (char c : line) {
                if (c == ',') {
                    fields.push_back(field);
                    field.clear();
                } else {
                    field += c;
                }
            }
            // Only a non-empty rest is a field: "a,," gives "a" and "", and "," gives one empty
            // field.
            if (!field.empty()) fields.push_back(field);
            expected.push_back(fields);
        }

        CsvGrid grid = CSVReader::SplitCsvGrid(text);
        // Asserted, since the row index is used on the expected list next.
        ASSERT_EQ(grid.Height(), static_cast<int>(expected.size())) << text;
        for (int row = 0; row < grid.Height(); ++row) {
            const auto& fields = expected[static_cast<size_t>(row)];
            // Fields past the grid's width are not compared. Within the width, a row that is too
            // short must give absent cells, not empty ones.
            for (int column = 0; column < grid.Width(); ++column) {
                if (static_cast<size_t>(column) < fields.size()) {
                    EXPECT_EQ(grid(column, row), std::optional<std::string>(fields[static_cast<size_t>(column)])) << text;
                } else {
                    EXPECT_FALSE(grid(column, row).has_value()) << text;
                }
            }
        }
    }
}

TEST(CSVReaderTest, GarbageNeverBreaksTheReader) {
    std::mt19937 random(98765);
    // The zero byte is built by count, because a string made from the literal "\0" would be empty.
    const std::string tokens[] = {"\"", "\"\"", ",", "\r", "\n", "a", " ", "\r\n", std::string(1, '\0'), "\xff", "\"x\""};
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i) {
            // Even rounds join tokens that matter to the dialect, so quotes and line breaks meet
            // often; odd rounds use arbitrary bytes.
            if (round % 2 == 0) {
                text += tokens[random() % std::size(tokens)];
            } else {
                text += static_cast<char>(random() % 256);
            }
        }
        // Declared outside the macro so that it outlives the macro's inner scope and can be
        // checked below.
        CsvGrid grid;
        ASSERT_NO_THROW(grid = CSVReader::SplitCsvGrid(text));
        int lastLine = 0;
        for (int row = 0; row < grid.Height(); ++row) {
            // Starting from 0, this demands that the first line number is at least 1 and that the
            // numbers strictly rise.
            EXPECT_GT(grid.LineNumber(row), lastLine);
            lastLine = grid.LineNumber(row);
            for (int column = 0; column < grid.Width(); ++column) {
                if (grid(column, row)) {
                    // Unescaping only shortens text, so a cell can never be longer than the whole
                    // input.
                    EXPECT_LE(grid(column, row)->size(), text.size());
                }
            }
        }
    }
}

} // namespace
