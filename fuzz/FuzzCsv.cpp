// The CSV reader on any bytes: never fails, every row as wide as the grid, CR-LF text
// the same grid as LF text.
#include "data/CSVReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Data::CsvGrid grid = Data::CSVReader::SplitCsvGrid(text);
    for (int row = 0; row < grid.Height(); ++row)
        for (int column = 0; column < grid.Width(); ++column) (void)grid.IsGiven(column, row);

    // Without stray CRs, turning every LF into CR-LF changes nothing.
    if (text.find('\r') == std::string::npos) {
        std::string crlf;
        for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Data::CsvGrid other = Data::CSVReader::SplitCsvGrid(crlf);
        if (other.Width() != grid.Width() || other.Height() != grid.Height()) std::abort();
        for (int row = 0; row < grid.Height(); ++row)
            for (int column = 0; column < grid.Width(); ++column)
                if (grid(column, row) != other(column, row)) std::abort();
    }
    return 0;
}
