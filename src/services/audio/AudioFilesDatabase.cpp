/*
 * Turns the CSV text of the sound database into rows of name, clip and source line. Load fetches
 * the resource and hands it to Parse, which finds the columns by their headers and then collects
 * the rows beneath. Sound names are not checked against the known sounds here, nor are repeats.
 */
#include "services/audio/AudioFilesDatabase.h"

#include "data/CSVReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace TovaneSounds {

namespace {

// Searches row 0 for an exact, case-sensitive match; -1 means the header is absent. Column order
// is therefore free, and extra columns are ignored.
int FindColumn(const Data::CsvGrid& grid, std::string_view header) {
    for (int column = 0; column < grid.Width(); ++column)
        if (grid.At(column, 0) == header) return column;
    return -1;
}

} // namespace

AudioFilesDatabase AudioFilesDatabase::Parse(std::string_view csvText) {
    Data::CsvGrid grid = Data::CSVReader::SplitCsvGrid(csvText);
    if (grid.Height() == 0) throw std::invalid_argument("Audio Files Database: empty");
    int nameColumn = FindColumn(grid, "name");
    int clipColumn = FindColumn(grid, "clip");
    if (nameColumn < 0 || clipColumn < 0)
        throw std::invalid_argument("Audio Files Database: line " + std::to_string(grid.LineNumber(0)) +
                                    ": header needs name,clip");
    std::vector<AudioData> rows;
    for (int row = 1; row < grid.Height(); ++row) {
        int line = grid.LineNumber(row);
        if (!grid.IsGiven(nameColumn, row))
            throw std::invalid_argument("Audio Files Database: line " + std::to_string(line) + ": no name");
        // A row without a clip is kept: the service reports it and that sound stays silent.
        rows.push_back({*grid.At(nameColumn, row), grid.IsGiven(clipColumn, row) ? *grid.At(clipColumn, row) : "", line});
    }
    return AudioFilesDatabase(std::move(rows));
}

AudioFilesDatabase AudioFilesDatabase::Load() {
    auto text = Engine::Resources::LoadText(ResourcePath);
    if (!text) {
        Engine::Log::Warning(std::string("missing sound database: ") + ResourcePath + "; the game is silent");
        return {};
    }
    // Only a missing resource gives an empty database; text that is present but malformed throws
    // out of Load.
    return Parse(*text);
}

} // namespace TovaneSounds
