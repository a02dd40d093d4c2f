#pragma once

#include <map>

namespace Services {

class TableReader;

// The backpack table, resource "Backpack": slot r costs the price of row r; the rows
// priced 0 at the top are the slots a new player starts with.
class BackpackDB {
public:
    static constexpr const char* ResourceName = "Backpack";
    static constexpr int SlotColumn = 0;
    static constexpr int PriceColumn = 1;

    explicit BackpackDB(const TableReader& table);

    // Throws std::out_of_range("cellNumber") for a slot the table does not describe.
    int GetCostForCellNumber(int cellNumber) const;
    int InitialUnlockCellsCount() const { return _initialUnlockCellsCount; }
    int MaxCellsCount() const { return static_cast<int>(_costs.size()); }
    const std::map<int, int>& Costs() const { return _costs; }

private:
    std::map<int, int> _costs;
    int _initialUnlockCellsCount = 0;
};

} // namespace Services
