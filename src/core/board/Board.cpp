/*
 * Keeps two stores in step, a BoardGrid that says what stands where and an array of scene objects
 * under the same cell index, and writes the grid out when it changes. SetDevice must come first,
 * then one of the two StartLevel methods, which binds the child cells, fills the grid and opens
 * the cells of the levels reached. Later changes pass through SetItemAt and ClearCell, which
 * update both stores together. Lookups take positions from the grid and then fetch the object by
 * index.
 */
#include "core/board/Board.h"

#include "core/board/Cell.h"
#include "core/board/SavedItemRules.h"
#include "core/generators/Generator.h"
#include "core/items/Item.h"
#include "core/merge/Merger.h"
#include "core/movement/ItemsMovement.h"
#include "core/movement/ItemsSelectionController.h"
#include "data/items/ItemDataExtension.h"
#include "engine/device/IRandom.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"
#include "services/factory/IGameFactory.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/unlocked/IUnlockedItemsService.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Core {

namespace {
Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }
} // namespace

// The item storage also serves as the board saver, so _itemsStorage must stay declared before
// _boardSaver: members are initialized in declaration order.
Board::Board()
    : _factory(Registry().Require<Services::IGameFactory>()), _itemsStorage(Registry().Require<Services::IItemsStorageService>()),
      _boardSaver(_itemsStorage), _unlockedItemsService(Registry().Require<Services::IUnlockedItemsService>()),
      _staticData(Registry().Require<Services::IStaticDataProvider>()),
      _progress(Registry().Require<Services::IPersistantProgressService>()),
      _saveLoad(Registry().Require<Services::ISavedLoadService>()), _audio(Registry().Require<Services::IAudioService>()) {}

void Board::SetDevice(const Engine::IClock& clock, Engine::IRandom& random) {
    _clock = &clock;
    _random = &random;
}

void Board::BeginStart() {
    if (!_clock || !_random) throw std::logic_error("Board device");
    // Save writes nothing until this is set, and it is set only once the clock and random source
    // are known to be present.
    _started = true;
}

// Child y * Size.x + x of the board is the cell [x, y].
void Board::SetupAllCells() {
    _grid = BoardGrid(Size);
    _cells.assign(static_cast<std::size_t>(Size.x * Size.y), nullptr);
    _objects.assign(_cells.size(), nullptr);
    std::size_t found = 0;
    for (std::size_t i = 0; i < GetGameObject().ChildCount() && found < _cells.size(); ++i) {
        Cell* cell = GetGameObject().Child(i)->GetComponent<Cell>();
        if (!cell) continue;
        // The index counts cells found, so a child without a Cell uses up no coordinate. With Size
        // 7 by 7 the tenth cell has found = 9 and becomes [2, 1], which Index turns back into 1 *
        // 7 + 2 = 9.
        cell->Coord = {static_cast<int>(found) % Size.x, static_cast<int>(found) / Size.x};
        _cells[found++] = cell;
    }
    if (found < _cells.size()) throw std::logic_error("Board cells");
}

void Board::StartLevelOnNoProgress(int expLevel) {
    BeginStart();
    SetupAllCells();
    for (const CellData& cellData : _staticData.InitialCellsData().GetInitialCellsForLevel(expLevel).UnlockedCellsWithContent()) {
        if (!_grid.Include(cellData.Coord())) continue;
        // The cell has joined the level by now, so a listed cell without an item is still opened,
        // just empty.
        if (cellData.IsEmpty()) continue;
        Cell& cell = *CellAt(cellData.Coord());
        Item& item = _factory.CreateItem(cellData.ItemData(), cell, *this);
        SetItemAt(item, cell);
        _unlockedItemsService.CheckAndAddIfMax(cellData.ItemData());
    }
    // A player past level 1 also gets the (empty) cells of the earlier levels, as any later start would.
    CheckLevelIncludedCells(expLevel);
    // Needed even though the step above can save: it does so only when it added cells, and the
    // items created here must be written in any case.
    Save();
}

void Board::StartLevelWithProgress(const Data::BoardState& state) {
    BeginStart();
    SetupAllCells();
    Engine::Log::Debug("Testing CreateBoardFromState " + Engine::ToJson(state));

    std::vector<BoardGrid::Rejected> rejected;
    // The grid made by SetupAllCells is replaced as a whole. The callback gives an empty text for
    // an item that can stand; refused entries arrive in `rejected` with their reason.
    _grid = BoardGrid::FromBoardState(
        state, Size, [this](const FacadeItemData& item) { return SavedItemProblem(item); }, rejected);
    // A damaged save must not stop the game: what cannot stand waits in the gift box or is dropped.
    std::vector<ItemData> toGift;
    for (const BoardGrid::Rejected& entry : rejected) {
        const ItemData& item = entry.Item.ItemData();
        if (!item.IsEmpty() && CanWaitInGift(item)) {
            ReportSavedEntry(entry.Reason + "; " + ItemDataExtension::ID(item) + " moved to the gift box");
            toGift.push_back(ItemDataExtension::With(item, false));
        } else {
            ReportSavedEntry(entry.Reason + "; entry left out");
        }
    }
    // The grid already holds these entries, so only the objects are attached; SetItemAt would
    // write each entry a second time. Open cells without an item give a null entry and are passed
    // over.
    for (Vector2Int coord : _grid.IncludedCells())
        if (const FacadeItemData* item = _grid.At(coord)) AttachObject(CreateFromFacade(*CellAt(coord), *item), *CellAt(coord));
    // Handed over before either save below, so the cleaned board is not written until the gift box
    // has been given the items taken from it.
    _itemsStorage.AddItemsToGift(toGift);

    // Runs after the loop that attaches objects, because Items() leaves out positions that have no
    // object yet.
    for (Item* item : Items())
        if (auto* generator = item->GetGameObject().GetComponent<Generator>()) generator->StartCheckingLeftTimeIfNeeds();

    // Growth of this number shows that the next call has already saved. From 20 to 23 cells
    // nothing more is needed; if it stays at 20 and an entry was rejected, the save below is the
    // one that writes the repair.
    std::size_t before = _grid.IncludedCells().size();
    CheckLevelIncludedCells(PlayerLevel());
    // The checked step saves when it added cells; a cleaned-up save is written too.
    if (!rejected.empty() && before == _grid.IncludedCells().size()) Save();
}

std::string Board::SavedItemProblem(const FacadeItemData& facade) const { return SavedItemRules(_staticData).Problem(facade); }

// The same path as an entry the record reader could not read: one warning naming it, and
// the player is told that the save was repaired.
void Board::ReportSavedEntry(const std::string& problem) const {
    _saveLoad.ReportRepair(Data::GameStateProgress::TypeName, "BoardState", problem);
}

bool Board::CanWaitInGift(const ItemData& item) const { return SavedItemRules(_staticData).CanWaitInGift(item); }

int Board::PlayerLevel() const { return _progress.GetProgress<Data::ProgressLevelUp>().Level; }

void Board::CheckLevelIncludedCells(int level) {
    // Level 9 becomes 7 and level 0 becomes 1, so the loop runs over levels 1 to 7 or just level
    // 1. Only cells are opened here; the items listed for them are not created.
    int clamped = std::clamp(level, 1, MaxPlayerLevelWithCells);
    bool appended = false;
    const auto& levels = _staticData.InitialCellsData().Levels();
    for (int l = 1; l <= clamped; ++l) {
        auto found = levels.find(l);
        if (found == levels.end()) continue;
        for (const CellData& cellData : found->second.UnlockedCellsWithContent()) {
            if (!_grid.Include(cellData.Coord())) continue;
            Engine::Log::Debug("Testing CheckLevelIncludedCells " + std::to_string(l) +
                               " cell: " + BoardGrid::CoordText(cellData.Coord()));
            appended = true;
        }
    }
    if (appended) Save();
}

Item& Board::CreateFromFacade(Cell& cell, const FacadeItemData& facade) {
    // A generator needs its whole facade, since its charge is kept there and ItemData alone would
    // not carry it to the factory.
    if (facade.IsGenerator()) return _factory.CreateItem(facade, cell, *this);
    return _factory.CreateItem(facade.ItemData(), cell, *this);
}

// A generator's charge changes inside its behaviour, which saves the board after each change.
void Board::ReadGeneratorCharges(BoardGrid& grid) const {
    // Overwrites each generator's entry with the state of its live object; an entry without an
    // object keeps what it had. The grid is a parameter so that GetState can refresh a copy while
    // Save refreshes the board's own.
    for (Vector2Int coord : grid.OccupiedCells())
        if (Item* item = ItemAt(coord); item && grid.At(coord)->IsGenerator()) grid.Place(coord, item->FacadeItemData());
}

Data::BoardState Board::GetState() const {
    BoardGrid grid = _grid;
    ReadGeneratorCharges(grid);
    return grid.ToBoardState();
}

void Board::Save() {
    // Comes before the test below, so Grid() gets current charges even when nothing is written, as
    // after the level is completed.
    ReadGeneratorCharges(_grid);
    if (_levelCompleted || !_started) return;
    _boardSaver.SaveBoard(_grid.ToBoardState());
}

std::vector<Item*> Board::Items() const {
    std::vector<Item*> items;
    for (Vector2Int coord : _grid.OccupiedCells())
        if (Item* item = ItemAt(coord)) items.push_back(item);
    return items;
}

Item* Board::ItemAt(const Cell& cell) const { return ItemAt(cell.Coord); }

Item* Board::ItemAt(Vector2Int coord) const {
    // _objects has no elements until SetupAllCells has run, so that is tested before indexing.
    if (_grid.IsEmpty(coord) || _objects.empty()) return nullptr;
    return _objects[Index(coord)].Get();
}

Cell* Board::CellAt(Vector2Int coord) const {
    // Index does no range check: [-1, 1] on a 7 wide board gives 1 * 7 - 1 = 6, the index of [6,
    // 0]. Without this test a backpack slot, whose x is -1, could be answered with a real board
    // cell.
    if (!_grid.OnGrid(coord) || _cells.empty()) return nullptr;
    return _cells[Index(coord)].Get();
}

std::vector<Cell*> Board::CellsAt(const std::vector<Vector2Int>& coords) const {
    std::vector<Cell*> cells;
    cells.reserve(coords.size());
    for (Vector2Int coord : coords) cells.push_back(CellAt(coord));
    return cells;
}

// Tells only that no item object stands there, not that the cell is open in the level; use
// EmptyLevelIncludedCells for places that can take an item.
bool Board::CellIsEmpty(int x, int y) const { return ItemAt(Vector2Int{x, y}) == nullptr; }

// The pointers are compared because a Cell can also be a backpack slot, so a coordinate alone does
// not prove that it belongs to this board.
bool Board::CellIsIncludeInLevel(const Cell& cell) const { return CellAt(cell.Coord) == &cell && _grid.IsIncluded(cell.Coord); }

std::vector<Cell*> Board::LevelIncludedCells() const { return CellsAt(_grid.IncludedCells()); }

std::vector<Cell*> Board::EmptyLevelIncludedCells() const { return CellsAt(_grid.EmptyIncludedCells()); }

// `cell` is overwritten either way: when no free cell is found it becomes nullptr and the result
// is false. SetDevice must have been called, as _random is used unchecked.
bool Board::RandomEmptyCell(Cell*& cell) const {
    std::optional<Vector2Int> found = _grid.RandomEmptyCell(*_random);
    cell = found ? CellAt(*found) : nullptr;
    return cell != nullptr;
}

bool Board::NearestCellFor(const Cell& processingCell, Cell*& cell) const {
    std::optional<Vector2Int> found = _grid.NearestEmptyCell(processingCell.Coord);
    cell = found ? CellAt(*found) : nullptr;
    return cell != nullptr;
}

// The cell must be on the grid. The item's former cell is not cleared here; a caller moving an
// item within the board does that first.
void Board::SetItemAt(Item& item, Cell& cell) {
    _grid.Place(cell.Coord, item.FacadeItemData());
    AttachObject(item, cell);
}

void Board::AttachObject(Item& item, Cell& cell) {
    _objects[Index(cell.Coord)] = &item;
    item.SetCell(&cell);
}

// The item itself still points to the cell afterwards. That is why callers compare ItemAt(*cell)
// with the item before they clear: its cell may by then belong to another item.
void Board::ClearCell(Vector2Int coord) {
    if (!_grid.OnGrid(coord)) return;
    _grid.Clear(coord);
    _objects[Index(coord)] = nullptr;
}

// Pass a free cell: SetItemAt overwrites the entry and object reference there and destroys
// nothing.
Item& Board::CreateItemAndSave(Cell& cell, const ItemData& data, ItemCreationReason reason) {
    Item& item = _factory.CreateItem(data, cell, *this);
    SetItemAt(item, cell);
    ItemsAppearedOrDeleted.Invoke();
    Save();
    _unlockedItemsService.CheckAndAddIfMax(data);
    _audio.PlaySoundOneShot(reason == ItemCreationReason::Merge ? TovaneSounds::AudioFileName::merge
                                                                : TovaneSounds::AudioFileName::new_item);
    return item;
}

// For callers that take care of the save themselves; a coordinate off the grid throws before
// anything is created.
Item& Board::CreateItemWithNoSave(Vector2Int coord, const ItemData& data) {
    Cell* cell = CellAt(coord);
    if (!cell) throw std::out_of_range("coord");
    Item& item = _factory.CreateItem(data, *cell, *this);
    SetItemAt(item, *cell);
    ItemsAppearedOrDeleted.Invoke();
    return item;
}

void Board::FillPredefinedCellsAndItemsOnLevelUnlock(std::span<const CellData> unlockedItems,
                                                     std::span<const CellData> rewardItems, std::function<void()>& onNeedShow) {
    std::vector<Engine::Ref<Item>> created;
    for (const CellData& cellData : unlockedItems) {
        if (!_grid.Include(cellData.Coord())) continue;
        Cell* cell = CellAt(cellData.Coord());
        // An item already standing in a newly opened cell stays and the listed one is not created.
        // Rewards come after this loop, so they also give way to the items placed here.
        if (cellData.IsEmpty() || ItemAt(*cell)) continue;
        Item& item = _factory.CreateItem(cellData.ItemData(), *cell, *this);
        SetItemAt(item, *cell);
        _unlockedItemsService.CheckAndAddIfMax(cellData.ItemData());
        created.emplace_back(&item);
    }
    for (const CellData& cellData : rewardItems) {
        // The service chose a free cell of the saved board; the live board agrees unless
        // something stands there already, and then the saved entry wins on the next start.
        if (ItemAt(cellData.Coord())) continue;
        created.emplace_back(&CreateItemWithNoSave(cellData.Coord(), cellData.ItemData()));
    }
    // Rewards have raised this event one by one in CreateItemWithNoSave, so it is raised here just
    // for the opened cells.
    if (!unlockedItems.empty()) ItemsAppearedOrDeleted.Invoke();
    for (auto& item : created)
        if (item) item->GetTransform().SetLocalScale({0, 0});
    // The callback keeps its own copy of the references because it runs after this method has
    // returned; those that are empty by then are skipped.
    onNeedShow = [created] {
        for (const auto& item : created)
            if (item) item->GetTransform().SetLocalScale({1, 1});
    };
}

// Clears no former cell, so it suits an item coming from outside the board, such as the backpack;
// ChangeCellForItem is for one already on it.
void Board::PlaceItemAt(Item& item, Cell& cell) {
    SetItemAt(item, cell);
    Save();
    ItemsAppearedOrDeleted.Invoke();
}

void Board::SwitchItems(Item& selectedItem, Cell& cell) {
    Item* other = ItemAt(cell);
    Cell* from = selectedItem.Cell();
    if (!other || !from) throw std::logic_error("SwitchItems");
    // With A at [1, 0] and B at [2, 0], this puts B over A's entry and the next line puts A over
    // B's, so no cell needs clearing. Both pointers are read and checked beforehand, so a throw
    // leaves the board unchanged.
    SetItemAt(*other, *from);
    SetItemAt(selectedItem, cell);
    Save();
}

void Board::ChangeCellForItem(Item& selectedItem, Cell& cell) {
    // Clearing must come before placing: if both cells are the same, the reverse order would wipe
    // out the item just placed.
    if (Cell* from = selectedItem.Cell(); from && ItemAt(*from) == &selectedItem) ClearCell(from->Coord);
    SetItemAt(selectedItem, cell);
    Save();
}

// Takes the item off the board but leaves its scene object alive for further use; Destroy ends the
// object too.
void Board::Delete(Item& item) {
    if (Cell* cell = item.Cell(); cell && ItemAt(*cell) == &item) ClearCell(cell->Coord);
    Save();
    ItemsAppearedOrDeleted.Invoke();
}

void Board::Destroy(Item& item) {
    if (Cell* cell = item.Cell(); cell && ItemAt(*cell) == &item) ClearCell(cell->Coord);
    Save();
    // The item has left both stores by now, so listeners of the event below no longer get it from
    // Items().
    Engine::GameObject::Destroy(&item.GetGameObject());
    ItemsAppearedOrDeleted.Invoke();
}

std::vector<Vector2Int> Board::FindDelivered(std::span<const ItemAmount> itemAmounts) const {
    BoardGrid grid = _grid;
    std::vector<Vector2Int> found;
    for (const ItemAmount& amount : itemAmounts) {
        for (int n = 0; n < amount.Amount(); ++n) {
            std::optional<Vector2Int> at =
                grid.FindFirst([&](const ItemData& item) { return !item.IsLocked() && item.IsSame(amount.ItemData()); });
            if (!at) throw std::out_of_range("Item Not found " + ItemDataExtension::ID(amount.ItemData()));
            // Clearing the hit in the copy makes the next search find another item. For an amount
            // of 2 with matches at [0, 0] and [3, 0], each is found once; an amount of 3 would
            // throw on the third search.
            grid.Clear(*at);
            found.push_back(*at);
        }
    }
    return found;
}

bool Board::RandomEmptyCellWithout(std::span<const Vector2Int> leaving, Cell*& cell) const {
    // The leaving items are removed from a copy, so the board stays as it is, though the draw does
    // come from its own _random.
    BoardGrid grid = _grid;
    for (Vector2Int coord : leaving) grid.Clear(coord);
    std::optional<Vector2Int> found = grid.RandomEmptyCell(*_random);
    cell = found ? CellAt(*found) : nullptr;
    return cell != nullptr;
}

void Board::FindAndDeleteOnTaskComplete(std::span<const ItemAmount> itemAmounts) {
    // Found first: a missing item leaves the board as it was.
    for (Vector2Int coord : FindDelivered(itemAmounts)) {
        // Fetched before ClearCell, after which ItemAt would give nullptr. The event and the save
        // follow once for the whole delivery.
        Item* item = ItemAt(coord);
        ClearCell(coord);
        if (item) Engine::GameObject::Destroy(&item->GetGameObject());
    }
    ItemsAppearedOrDeleted.Invoke();
    Save();
}

std::unordered_map<ItemData, int> Board::UnlockedItemsMap() const { return _grid.UnlockedStandardCounts(); }

std::vector<Item*> Board::AllUnlockedStandardItemsList() const {
    std::vector<Item*> items;
    for (Vector2Int coord : _grid.OccupiedCells()) {
        // OccupiedCells supplies the coordinates, so the entry is read without a null test.
        const ItemData& data = _grid.At(coord)->ItemData();
        if (data.ItemType() != ItemType::Standard || data.IsLocked()) continue;
        if (Item* item = ItemAt(coord)) items.push_back(item);
    }
    return items;
}

// Looked up on the board's own object at each call; a missing component throws, so callers get a
// reference they need not test. The two getters below follow the same rule.
Core::Merger& Board::Merger() const {
    auto* merger = GetGameObject().GetComponent<Core::Merger>();
    if (!merger) throw std::logic_error("Merger");
    return *merger;
}

ItemsMovement& Board::Movement() const {
    auto* movement = GetGameObject().GetComponent<ItemsMovement>();
    if (!movement) throw std::logic_error("ItemsMovement");
    return *movement;
}

ItemsSelectionController& Board::SelectionController() const {
    auto* controller = GetGameObject().GetComponent<ItemsSelectionController>();
    if (!controller) throw std::logic_error("ItemsSelectionController");
    return *controller;
}

} // namespace Core
