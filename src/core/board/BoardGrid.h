#pragma once

#include "data/items/CellData.h"
#include "data/items/FacadeItemData.h"
#include "data/items/ItemData.h"
#include "data/items/Vector2Int.h"
#include "data/progress/BoardState.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class IRandom;
}

namespace Core {

// What stands where on the board, without any scene object: the item (with its generator
// state) in each cell, and the cells open at the player's level in the order they opened.
// An item may stand on a closed cell (level rewards are placed by coordinate); only open
// cells are saved and only open cells are offered as free.
class BoardGrid {
public:
    enum class Problem { OffGrid, Duplicate, UnknownItem, RefusedItem };

    // A saved entry that cannot stand on the board, and why.
    struct Rejected {
        Vector2Int Coord;
        FacadeItemData Item;
        Problem Kind = Problem::OffGrid;
        // "cell (x, y) is off the board" and the like, for the log.
        std::string Reason;
    };

    // Why a known item still cannot stand (no table row, impossible charge); empty when it can.
    using ItemCheck = std::function<std::string(const FacadeItemData& item)>;

    explicit BoardGrid(Vector2Int size = {7, 7});

    Vector2Int Size() const { return _size; }
    bool OnGrid(Vector2Int coord) const { return coord.x >= 0 && coord.y >= 0 && coord.x < _size.x && coord.y < _size.y; }

    // Open cells.
    const std::vector<Vector2Int>& IncludedCells() const { return _included; }
    bool IsIncluded(Vector2Int coord) const;
    // Appends the cell to the open cells; false when it is off the grid or open already.
    bool Include(Vector2Int coord);

    // The item at a coordinate, or nullptr for an empty cell or a coordinate off the grid.
    const FacadeItemData* At(Vector2Int coord) const;
    bool IsEmpty(Vector2Int coord) const { return At(coord) == nullptr; }
    // Throws std::out_of_range off the grid and std::invalid_argument for the empty item.
    void Place(Vector2Int coord, const FacadeItemData& item);
    void Clear(Vector2Int coord);
    // Every occupied cell, x ascending then y ascending.
    std::vector<Vector2Int> OccupiedCells() const;
    // The first occupied cell in that order whose item matches.
    std::optional<Vector2Int> FindFirst(const std::function<bool(const ItemData&)>& match) const;

    // Open cells without an item, in the order they opened.
    std::vector<Vector2Int> EmptyIncludedCells() const;
    // The free cell nearest to `from` by squared distance; ties go to the cell opened first.
    std::optional<Vector2Int> NearestEmptyCell(Vector2Int from) const;
    // One free cell, uniformly: a single draw of an index into EmptyIncludedCells(); no draw
    // when there is none.
    std::optional<Vector2Int> RandomEmptyCell(Engine::IRandom& random) const;

    // Unlocked standard items by identity, the way orders count them.
    std::unordered_map<ItemData, int> UnlockedStandardCounts() const;

    // The open cells in opening order with their items, and one generator entry per
    // generator standing on an open cell.
    Data::BoardState ToBoardState() const;
    // Rebuilds from a saved board, in saved order. Entries off the grid, a second entry for
    // an open cell, items of no known category and items `check` refuses are left out and
    // listed in `rejected`; a refused entry does not open its cell. A generator takes the
    // first saved generator entry at its coordinate, or a full charge without one. The
    // saved size is not read: the grid keeps `size`.
    static BoardGrid FromBoardState(const Data::BoardState& state, Vector2Int size, const ItemCheck& check,
                                    std::vector<Rejected>& rejected);

    // "(2, 5)": how coordinates appear in the log.
    static std::string CoordText(Vector2Int coord);

    friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

private:
    std::size_t Index(Vector2Int coord) const { return static_cast<std::size_t>(coord.y * _size.x + coord.x); }

    Vector2Int _size;
    std::vector<std::optional<FacadeItemData>> _items;
    std::vector<Vector2Int> _included;
};

} // namespace Core
