#include "services/staticdata/tables/BackpackDB.h"

#include "services/staticdata/TableReader.h"

#include <stdexcept>

namespace Services {

BackpackDB::BackpackDB(const TableReader& table) {
    table.RequireColumns(PriceColumn + 1);
    for (int row = 1; row < table.Height(); ++row) {
        // Every row needs its price, used or not.
        int price = table.RequiredInt(PriceColumn, row);
        if (!table.IsGiven(SlotColumn, row)) continue;
        _costs.emplace(row, price);
        // An unused row opens nothing, whatever its price.
        if (price == 0) _initialUnlockCellsCount = row;
    }
}

int BackpackDB::GetCostForCellNumber(int cellNumber) const {
    auto it = _costs.find(cellNumber);
    if (it == _costs.end()) throw std::out_of_range("cellNumber");
    return it->second;
}

} // namespace Services
