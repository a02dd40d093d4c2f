#include "core/board/Board.h"

#include "core/board/Cell.h"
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
#include "infrastructure/registry/AllServices.h"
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
#include <stdexcept>

namespace Core {

namespace {
std::string CoordText(Vector2Int coord) { return "(" + std::to_string(coord.x) + ", " + std::to_string(coord.y) + ")"; }
} // namespace

void Board::SetDevice(const Engine::IClock& clock, Engine::IRandom& random) {
    _clock = &clock;
    _random = &random;
}

void Board::FetchServices() {
    auto& services = Infrastructure::AllServices::Container();
    _factory = services.Single<Services::IGameFactory>();
    _itemsStorage = services.Single<Services::IItemsStorageService>();
    _boardSaver = _itemsStorage;
    _unlockedItemsService = services.Single<Services::IUnlockedItemsService>();
    _staticData = services.Single<Services::IStaticDataProvider>();
    _progress = services.Single<Services::IPersistantProgressService>();
    _saveLoad = services.Single<Services::ISavedLoadService>();
    if (!_factory || !_itemsStorage || !_unlockedItemsService || !_staticData || !_progress)
        throw std::logic_error("Board services");
    if (!_clock || !_random) throw std::logic_error("Board device");
}

// Child y * Size.x + x of the board is the cell [x, y].
void Board::SetupAllCells() {
    _cells.assign(static_cast<std::size_t>(Size.x * Size.y), nullptr);
    _items.assign(_cells.size(), nullptr);
    _levelIncludedCells.clear();
    std::size_t found = 0;
    for (std::size_t i = 0; i < GetGameObject().ChildCount() && found < _cells.size(); ++i) {
        Cell* cell = GetGameObject().Child(i)->GetComponent<Cell>();
        if (!cell) continue;
        cell->Coord = {static_cast<int>(found) % Size.x, static_cast<int>(found) / Size.x};
        _cells[found++] = cell;
    }
    if (found < _cells.size()) throw std::logic_error("Board cells");
}

void Board::StartLevelOnNoProgress(int expLevel) {
    FetchServices();
    SetupAllCells();
    for (const CellData& cellData :
         _staticData->InitialCellsData().GetInitialCellsForLevel(expLevel).UnlockedCellsWithContent()) {
        Cell* cell = CellAt(cellData.Coord());
        if (!cell || IsIncluded(cellData.Coord())) continue;
        IncludeCell(*cell);
        if (cellData.IsEmpty()) continue;
        Item& item = _factory->CreateItem(cellData.ItemData(), *cell, *this);
        SetItemAt(item, *cell);
        _unlockedItemsService->CheckAndAddIfMax(cellData.ItemData());
    }
    // A player past level 1 also gets the (empty) cells of the earlier levels, as any later start would.
    CheckLevelIncludedCells(expLevel);
    Save();
}

void Board::StartLevelWithProgress(const Data::BoardState& state) {
    FetchServices();
    SetupAllCells();
    Engine::Log::Debug("Testing CreateBoardFromState " + Engine::ToJson(state));

    std::vector<ItemData> toGift;
    bool dropped = false;
    for (const CellData& cellData : state.CellsData()) {
        FacadeItemData facade(cellData.ItemData());
        if (cellData.ItemData().ItemType() == ItemType::Generator) {
            const auto& generators = state.GeneratorCells();
            auto found = std::find_if(generators.begin(), generators.end(),
                                      [&](const CellGeneratorData& g) { return g.Coord() == cellData.Coord(); });
            if (found != generators.end()) facade = FacadeItemData(cellData.ItemData(), found->GeneratorProgress());
        }
        // A damaged save must not stop the game: what cannot stand waits in the gift box or is dropped.
        std::string problem = SavedEntryProblem(cellData, facade);
        if (!problem.empty()) {
            dropped = true;
            if (!cellData.IsEmpty() && CanWaitInGift(cellData.ItemData())) {
                ReportSavedEntry(problem + "; " + ItemDataExtension::ID(cellData.ItemData()) + " moved to the gift box");
                toGift.push_back(ItemDataExtension::With(cellData.ItemData(), false));
            } else {
                ReportSavedEntry(problem + "; entry left out");
            }
            continue;
        }
        Cell& cell = *CellAt(cellData.Coord());
        IncludeCell(cell);
        if (cellData.IsEmpty()) continue;
        SetItemAt(CreateFromFacade(cell, facade), cell);
    }
    _itemsStorage->AddItemsToGift(toGift);

    for (Item* item : Items())
        if (auto* generator = item->GetGameObject().GetComponent<Generator>()) generator->StartCheckingLeftTimeIfNeeds();

    std::size_t before = _levelIncludedCells.size();
    CheckLevelIncludedCells(PlayerLevel());
    // The checked step saves when it added cells; a cleaned-up save is written too.
    if (dropped && before == _levelIncludedCells.size()) Save();
}

std::string Board::SavedEntryProblem(const CellData& cell, const FacadeItemData& facade) const {
    std::string where = "cell " + CoordText(cell.Coord());
    if (!OnGrid(cell.Coord())) return where + " is off the board";
    if (IsIncluded(cell.Coord())) return where + " is listed twice";
    if (cell.IsEmpty()) return {};
    const ItemData& item = cell.ItemData();
    std::string id = ItemDataExtension::ID(item);
    if (item.Number() < 0 || !ItemDataExtension::CategoryName(item)) return where + " holds an unknown item " + id;
    if (item.ItemType() == ItemType::Generator) {
        const auto* config = _staticData->GeneratorsDB().FindGeneratorConfig(item);
        if (!config) return where + " holds " + id + " without a table row";
        const GeneratorProgress& progress = facade.GeneratorProgress();
        if (progress.CurrentIndex() < 0 || progress.CurrentIndex() > config->Count())
            return where + " holds " + id + " with an impossible charge " + std::to_string(progress.CurrentIndex()) + " of " +
                   std::to_string(config->Count());
        if (!(progress.TimeOfDischarged() >= 0))
            return where + " holds " + id + " discharged at an impossible moment " +
                   Engine::Json(progress.TimeOfDischarged()).dump();
        return {};
    }
    if (!_staticData->ItemConfigsDB().FindConfig(ItemDataExtension::With(item, false)))
        return where + " holds " + id + " without a table row";
    return {};
}

// The same path as an entry the record reader could not read: one warning naming it, and
// the player is told that the save was repaired.
void Board::ReportSavedEntry(const std::string& problem) const {
    if (_saveLoad)
        _saveLoad->ReportRepair(Data::GameStateProgress::TypeName, "BoardState", problem);
    else
        Engine::Log::Warning("saved board: " + problem);
}

bool Board::CanWaitInGift(const ItemData& item) const {
    if (item.Number() <= 0 || !ItemDataExtension::CategoryName(item)) return false;
    ItemData unlocked = ItemDataExtension::With(item, false);
    if (item.ItemType() == ItemType::Generator) return _staticData->GeneratorsDB().FindGeneratorConfig(unlocked) != nullptr;
    return _staticData->ItemConfigsDB().FindConfig(unlocked) != nullptr;
}

int Board::PlayerLevel() const { return _progress->GetProgress<Data::ProgressLevelUp>().Level; }

void Board::CheckLevelIncludedCells(int level) {
    int clamped = std::clamp(level, 1, MaxPlayerLevelWithCells);
    bool appended = false;
    const auto& levels = _staticData->InitialCellsData().Levels();
    for (int l = 1; l <= clamped; ++l) {
        auto found = levels.find(l);
        if (found == levels.end()) continue;
        for (const CellData& cellData : found->second.UnlockedCellsWithContent()) {
            Cell* cell = CellAt(cellData.Coord());
            if (!cell || IsIncluded(cellData.Coord())) continue;
            Engine::Log::Debug("Testing CheckLevelIncludedCells " + std::to_string(l) + " cell: " + CoordText(cellData.Coord()));
            IncludeCell(*cell);
            appended = true;
        }
    }
    if (appended) Save();
}

bool Board::IsIncluded(Vector2Int coord) const {
    return std::any_of(_levelIncludedCells.begin(), _levelIncludedCells.end(), [&](const Cell* c) { return c->Coord == coord; });
}

Item& Board::CreateFromFacade(Cell& cell, const FacadeItemData& facade) {
    if (facade.IsGenerator()) return _factory->CreateItem(facade, cell, *this);
    return _factory->CreateItem(facade.ItemData(), cell, *this);
}

Data::BoardState Board::GetState() const {
    std::vector<CellData> cells;
    std::vector<CellGeneratorData> generators;
    for (const Cell* cell : _levelIncludedCells) {
        Item* item = ItemAt(*cell);
        if (!item) {
            cells.emplace_back(cell->Coord);
            continue;
        }
        cells.emplace_back(cell->Coord, item->ItemData());
        if (auto* generator = item->GetGameObject().GetComponent<Generator>())
            generators.emplace_back(cell->Coord, generator->Progress());
    }
    return Data::BoardState(Size, cells, generators);
}

void Board::Save() {
    if (_levelCompleted || !_boardSaver) return;
    _boardSaver->SaveBoard(GetState());
}

std::vector<Item*> Board::Items() const {
    std::vector<Item*> items;
    for (int x = 0; x < Size.x; ++x)
        for (int y = 0; y < Size.y; ++y)
            if (Item* item = ItemAt(Vector2Int{x, y})) items.push_back(item);
    return items;
}

Item* Board::ItemAt(const Cell& cell) const { return ItemAt(cell.Coord); }

Item* Board::ItemAt(Vector2Int coord) const {
    if (!OnGrid(coord) || _items.empty()) return nullptr;
    return _items[Index(coord)].Get();
}

Cell* Board::CellAt(Vector2Int coord) const {
    if (!OnGrid(coord) || _cells.empty()) return nullptr;
    return _cells[Index(coord)].Get();
}

bool Board::CellIsEmpty(int x, int y) const { return ItemAt(Vector2Int{x, y}) == nullptr; }

bool Board::CellIsIncludeInLevel(const Cell& cell) const {
    return std::find(_levelIncludedCells.begin(), _levelIncludedCells.end(), &cell) != _levelIncludedCells.end();
}

std::vector<Cell*> Board::EmptyLevelIncludedCells() const {
    std::vector<Cell*> empty;
    for (Cell* cell : _levelIncludedCells)
        if (!ItemAt(*cell)) empty.push_back(cell);
    return empty;
}

bool Board::RandomEmptyCell(Cell*& cell) const {
    cell = nullptr;
    std::vector<Cell*> empty = EmptyLevelIncludedCells();
    if (empty.empty()) return false;
    cell = empty[_random->Range(0, static_cast<int>(empty.size()))];
    return true;
}

bool Board::NearestCellFor(const Cell& processingCell, Cell*& cell) const {
    cell = nullptr;
    float best = 0;
    for (Cell* candidate : EmptyLevelIncludedCells()) {
        int dx = candidate->Coord.x - processingCell.Coord.x;
        int dy = candidate->Coord.y - processingCell.Coord.y;
        float distance = static_cast<float>(dx * dx + dy * dy);
        // Ties go to the cell included first.
        if (!cell || distance < best) {
            cell = candidate;
            best = distance;
        }
    }
    return cell != nullptr;
}

void Board::SetItemAt(Item& item, Cell& cell) {
    _items[Index(cell.Coord)] = &item;
    item.SetCell(&cell);
}

void Board::ClearCell(Vector2Int coord) {
    if (OnGrid(coord)) _items[Index(coord)] = nullptr;
}

Item& Board::CreateItemAndSave(Cell& cell, const ItemData& data, ItemCreationReason reason) {
    Item& item = _factory->CreateItem(data, cell, *this);
    SetItemAt(item, cell);
    ItemsAppearedOrDeleted.Invoke();
    Save();
    _unlockedItemsService->CheckAndAddIfMax(data);
    if (auto* audio = Infrastructure::AllServices::Container().Single<Services::IAudioService>())
        audio->PlaySoundOneShot(reason == ItemCreationReason::Merge ? TovaneSounds::AudioFileName::merge
                                                                    : TovaneSounds::AudioFileName::new_item);
    return item;
}

Item& Board::CreateItemWithNoSave(Vector2Int coord, const ItemData& data) {
    Cell* cell = CellAt(coord);
    if (!cell) throw std::out_of_range("coord");
    Item& item = _factory->CreateItem(data, *cell, *this);
    SetItemAt(item, *cell);
    ItemsAppearedOrDeleted.Invoke();
    return item;
}

void Board::FillPredefinedCellsAndItemsOnLevelUnlock(std::span<const CellData> unlockedItems,
                                                     std::span<const CellData> rewardItems, std::function<void()>& onNeedShow) {
    std::vector<Engine::Ref<Item>> created;
    for (const CellData& cellData : unlockedItems) {
        Cell* cell = CellAt(cellData.Coord());
        if (!cell || IsIncluded(cellData.Coord())) continue;
        IncludeCell(*cell);
        if (cellData.IsEmpty() || ItemAt(*cell)) continue;
        Item& item = _factory->CreateItem(cellData.ItemData(), *cell, *this);
        SetItemAt(item, *cell);
        _unlockedItemsService->CheckAndAddIfMax(cellData.ItemData());
        created.emplace_back(&item);
    }
    for (const CellData& cellData : rewardItems) {
        // The service chose a free cell of the saved board; the live board agrees unless
        // something stands there already, and then the saved entry wins on the next start.
        if (ItemAt(cellData.Coord())) continue;
        created.emplace_back(&CreateItemWithNoSave(cellData.Coord(), cellData.ItemData()));
    }
    if (!unlockedItems.empty()) ItemsAppearedOrDeleted.Invoke();
    for (auto& item : created)
        if (item) item->GetTransform().SetLocalScale({0, 0});
    onNeedShow = [created] {
        for (const auto& item : created)
            if (item) item->GetTransform().SetLocalScale({1, 1});
    };
}

void Board::PlaceItemAt(Item& item, Cell& cell) {
    SetItemAt(item, cell);
    Save();
    ItemsAppearedOrDeleted.Invoke();
}

void Board::SwitchItems(Item& selectedItem, Cell& cell) {
    Item* other = ItemAt(cell);
    Cell* from = selectedItem.Cell();
    if (!other || !from) throw std::logic_error("SwitchItems");
    SetItemAt(*other, *from);
    SetItemAt(selectedItem, cell);
    Save();
}

void Board::ChangeCellForItem(Item& selectedItem, Cell& cell) {
    if (Cell* from = selectedItem.Cell(); from && ItemAt(*from) == &selectedItem) ClearCell(from->Coord);
    SetItemAt(selectedItem, cell);
    Save();
}

void Board::Delete(Item& item) {
    if (Cell* cell = item.Cell(); cell && ItemAt(*cell) == &item) ClearCell(cell->Coord);
    Save();
    ItemsAppearedOrDeleted.Invoke();
}

void Board::Destroy(Item& item) {
    if (Cell* cell = item.Cell(); cell && ItemAt(*cell) == &item) ClearCell(cell->Coord);
    Save();
    Engine::GameObject::Destroy(&item.GetGameObject());
    ItemsAppearedOrDeleted.Invoke();
}

void Board::FindAndDeleteOnTaskComplete(std::span<const ItemAmount> itemAmounts) {
    for (const ItemAmount& amount : itemAmounts) {
        for (int n = 0; n < amount.Amount(); ++n) {
            std::vector<Item*> items = Items();
            auto found = std::find_if(items.begin(), items.end(), [&](Item* item) {
                return !item->ItemData().IsLocked() && item->ItemData().IsSame(amount.ItemData());
            });
            if (found == items.end()) throw std::out_of_range("Item Not found " + ItemDataExtension::ID(amount.ItemData()));
            ClearCell((*found)->Cell()->Coord);
            Engine::GameObject::Destroy(&(*found)->GetGameObject());
        }
    }
    ItemsAppearedOrDeleted.Invoke();
    Save();
}

std::unordered_map<ItemData, int> Board::UnlockedItemsMap() const {
    std::unordered_map<ItemData, int> counts;
    for (Item* item : AllUnlockedStandardItemsList()) ++counts[item->ItemData()];
    return counts;
}

std::vector<Item*> Board::AllUnlockedStandardItemsList() const {
    std::vector<Item*> items;
    for (Item* item : Items())
        if (item->ItemData().ItemType() == ItemType::Standard && !item->ItemData().IsLocked()) items.push_back(item);
    return items;
}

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
