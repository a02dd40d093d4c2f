/*
 * Keeps the board's contents as a flat array of optional items beside a separate list of open
 * cells, and turns both into a saved board and back. Reads go through At, which filters out
 * coordinates off the grid, so the searches and counts above it need no bounds checks of their
 * own. Item searches walk the array by coordinate, while searches for free cells and saving walk
 * the open list, whose order decides ties and the order of the save. Loading opens and fills a
 * cell only after its entry has passed the checks.
 */
#include "core/board/BoardGrid.h"

#include "data/items/CellGeneratorData.h"
#include "data/items/ItemDataExtension.h"
#include "engine/device/IRandom.h"

#include <algorithm>
#include <stdexcept>

namespace Core {

BoardGrid::BoardGrid(Vector2Int size) : _size(size) {
    // A zero side is accepted: the array is then empty and OnGrid refuses every coordinate. Both
    // sides are widened before the multiplication, so the product is not computed in int.
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("board size " + CoordText(size));
    _items.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
}

std::string BoardGrid::CoordText(Vector2Int coord) {
    return "(" + std::to_string(coord.x) + ", " + std::to_string(coord.y) + ")";
}

bool BoardGrid::IsIncluded(Vector2Int coord) const {
    return std::find(_included.begin(), _included.end(), coord) != _included.end();
}

bool BoardGrid::Include(Vector2Int coord) {
    // Refusing a cell that is already open keeps the list free of duplicates, so a cell is saved
    // once and offered as free once.
    if (!OnGrid(coord) || IsIncluded(coord)) return false;
    _included.push_back(coord);
    return true;
}

const FacadeItemData* BoardGrid::At(Vector2Int coord) const {
    if (!OnGrid(coord)) return nullptr;
    const auto& item = _items[Index(coord)];
    // The pointer leads into the grid's own storage, so it must not be kept past a Clear of that
    // cell or the grid itself.
    return item ? &*item : nullptr;
}

void BoardGrid::Place(Vector2Int coord, const FacadeItemData& item) {
    if (!OnGrid(coord)) throw std::out_of_range("cell " + CoordText(coord) + " is off the board");
    if (item.ItemData().IsEmpty()) throw std::invalid_argument("the empty item cannot stand in cell " + CoordText(coord));
    // An item already in the cell is replaced without notice, and the cell need not be open.
    _items[Index(coord)] = item;
}

void BoardGrid::Clear(Vector2Int coord) {
    if (OnGrid(coord)) _items[Index(coord)].reset();
}

std::vector<Vector2Int> BoardGrid::OccupiedCells() const {
    std::vector<Vector2Int> cells;
    // This order differs from the storage order, which runs along y first: on a 7 by 7 board (2,
    // 5) sits at index 5 * 7 + 2 = 37, yet it is listed before (3, 0).
    for (int x = 0; x < _size.x; ++x)
        for (int y = 0; y < _size.y; ++y)
            if (_items[Index({x, y})]) cells.emplace_back(x, y);
    return cells;
}

std::optional<Vector2Int> BoardGrid::FindFirst(const std::function<bool(const ItemData&)>& match) const {
    for (Vector2Int coord : OccupiedCells())
        if (match(At(coord)->ItemData())) return coord;
    return std::nullopt;
}

std::vector<Vector2Int> BoardGrid::EmptyIncludedCells() const {
    std::vector<Vector2Int> empty;
    for (Vector2Int coord : _included)
        if (IsEmpty(coord)) empty.push_back(coord);
    return empty;
}

std::optional<Vector2Int> BoardGrid::NearestEmptyCell(Vector2Int from) const {
    std::optional<Vector2Int> nearest;
    float best = 0;
    // From (2, 5), the cell (3, 5) scores 1 and (3, 6) scores 2, so the first wins. If `from` is
    // itself open and free it scores 0 and is returned.
    for (Vector2Int candidate : EmptyIncludedCells()) {
        int dx = candidate.x - from.x;
        int dy = candidate.y - from.y;
        float distance = static_cast<float>(dx * dx + dy * dy);
        // Only a strictly nearer cell replaces the choice, so the earlier opened one wins a tie.
        if (!nearest || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

std::optional<Vector2Int> BoardGrid::RandomEmptyCell(Engine::IRandom& random) const {
    std::vector<Vector2Int> empty = EmptyIncludedCells();
    if (empty.empty()) return std::nullopt;
    // The index stays inside the list only because Range leaves out its upper bound, and the empty
    // list has already returned.
    return empty[static_cast<std::size_t>(random.Range(0, static_cast<int>(empty.size())))];
}

std::unordered_map<ItemData, int> BoardGrid::UnlockedStandardCounts() const {
    std::unordered_map<ItemData, int> counts;
    // The walk covers occupied cells rather than open ones, so an item standing on a closed cell
    // counts too.
    for (Vector2Int coord : OccupiedCells()) {
        const ItemData& item = At(coord)->ItemData();
        if (item.ItemType() == ItemType::Standard && !item.IsLocked()) ++counts[item];
    }
    return counts;
}

Data::BoardState BoardGrid::ToBoardState() const {
    std::vector<CellData> cells;
    std::vector<CellGeneratorData> generators;
    for (Vector2Int coord : _included) {
        const FacadeItemData* item = At(coord);
        if (!item) {
            // An open cell without an item still gets an entry, since the entries are what reopens
            // cells on loading.
            cells.emplace_back(coord);
            continue;
        }
        cells.emplace_back(coord, item->ItemData());
        if (item->IsGenerator()) generators.emplace_back(coord, item->GeneratorProgress());
    }
    return Data::BoardState(_size, cells, generators);
}

BoardGrid BoardGrid::FromBoardState(const Data::BoardState& state, Vector2Int size, const ItemCheck& check,
                                    std::vector<Rejected>& rejected) {
    BoardGrid grid(size);
    const auto& generators = state.GeneratorCells();
    for (const CellData& cell : state.CellsData()) {
        // The item is built before any check so that a rejected entry can be reported whole, with
        // its generator state.
        FacadeItemData item(cell.ItemData());
        if (item.IsGenerator()) {
            auto found = std::find_if(generators.begin(), generators.end(),
                                      [&](const CellGeneratorData& g) { return g.Coord() == cell.Coord(); });
            if (found != generators.end()) item = FacadeItemData(cell.ItemData(), found->GeneratorProgress());
        }
        std::string where = "cell " + CoordText(cell.Coord());
        auto reject = [&](Problem kind, const std::string& why) {
            rejected.push_back({cell.Coord(), item, kind, where + " " + why});
        };
        if (!grid.OnGrid(cell.Coord())) {
            reject(Problem::OffGrid, "is off the board");
            continue;
        }
        // Only accepted entries are open by now. If the first entry for (1, 1) was rejected, a
        // later one for (1, 1) is judged afresh and not called a duplicate.
        if (grid.IsIncluded(cell.Coord())) {
            reject(Problem::Duplicate, "is listed twice");
            continue;
        }
        if (!cell.IsEmpty()) {
            if (cell.ItemData().Number() < 0 || !ItemDataExtension::CategoryName(cell.ItemData())) {
                reject(Problem::UnknownItem, "holds an unknown item " + ItemDataExtension::ID(cell.ItemData()));
                continue;
            }
            // Without a `check` function every known item is accepted.
            if (std::string refused = check ? check(item) : std::string(); !refused.empty()) {
                reject(Problem::RefusedItem, refused);
                continue;
            }
        }
        // Opening comes after all the checks, which is what keeps a rejected entry's cell closed.
        // An empty entry skips the item checks and only opens its cell.
        grid.Include(cell.Coord());
        if (!cell.IsEmpty()) grid.Place(cell.Coord(), item);
    }
    return grid;
}

} // namespace Core
