/*
 * Reads the board picture field by field and sorts its cells by the player level that opens them.
 * The table's lines run from the top down while y runs from the bottom up, so the constructor
 * flips them. GetInitialCellsForLevel then only looks up the finished group.
 */
#include "services/staticdata/tables/InitialCellsData.h"

#include "data/DataExtension.h"
#include "data/items/ItemDataExtension.h"
#include "services/staticdata/TableReader.h"

#include <stdexcept>

namespace Services {

InitialCellsData::InitialCellsData(const TableReader& table) {
    table.RequireRows(BoardSize);
    table.RequireColumns(BoardSize);
    // Bottom row first, so that each level's cells come in board order.
    for (int line = BoardSize - 1; line >= 0; --line) {
        int y = BoardSize - 1 - line;
        for (int x = 0; x < BoardSize; ++x) {
            std::string field = table.Text(x, line);
            std::vector<std::string> parts = TableReader::Split(field, ';');
            // Only the first three parts are used; further ones are ignored.
            if (parts.size() < 3) {
                table.Fail(x, line, "expected \"player level;lock flag;item ID or empty\", " + TableReader::Found(field));
            }
            int level = 0;
            int lockFlag = 0;
            try {
                level = Data::DataExtension::ParseInt(parts[0]);
                lockFlag = Data::DataExtension::ParseInt(parts[1]);
            } catch (const std::invalid_argument&) {
                table.FailNested(x, line,
                                 "expected a whole player level and lock flag before the item, " + TableReader::Found(field));
            }
            Core::ItemData item;
            // An empty cell keeps the default item and its lock flag has no effect, though the
            // flag must still parse as a number.
            if (parts[2] != EmptyCell) {
                item = Core::ItemDataExtension::With(table.ItemFromText(x, line, parts[2]), lockFlag == 1);
            }
            // The index operator creates a level's group at its first cell, so a level that opens
            // nothing has no entry.
            _cellsByLevel[level].AddCell(Core::CellData(Core::Vector2Int(x, y), item));
        }
    }
}

const Core::CellsData& InitialCellsData::GetInitialCellsForLevel(int level) const {
    auto it = _cellsByLevel.find(level);
    if (it == _cellsByLevel.end()) throw std::out_of_range("level" + std::to_string(level));
    return it->second;
}

} // namespace Services
