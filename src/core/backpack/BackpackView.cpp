/*
 * Shows the saved backpack as a scrolling row of slots and keeps the two in step as items come and
 * go. Construct must run before Initialize, which repairs the saved list and builds one slot and
 * one item per entry. After that, items enter through TryAdd and leave through Remove, each
 * changing the saved list first and the row second. The item list and the slot list run in
 * parallel, and an item's index is also its index in the saved list. Moves are animated, and
 * Settle puts an item at rest once it arrives.
 */
#include "core/backpack/BackpackView.h"

#include "core/backpack/BackpackSavedCheck.h"
#include "core/backpack/ItemInBackpack.h"
#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/effects/NoSpaceAnimPlayer.h"
#include "core/items/Item.h"
#include "core/items/ItemTemplates.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemForceMovement.h"
#include "data/progress/GameStateProgress.h"
#include "engine/log/Log.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "infrastructure/registry/GameContext.h"
#include "services/factory/IGameFactory.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/staticdata/IStaticDataProvider.h"

#include <algorithm>
#include <stdexcept>

namespace Core {

namespace {

// A slot keeps the size of a board cell and is scaled down as a whole, so an item inside it
// shrinks with it and needs no size of its own.
constexpr float SlotScale = BackpackView::SlotDrawnSize / ItemTemplates::CellSize;

Engine::GameObject& BuildSlot(Engine::GameObject* parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("Slot", parent);
    rect.Place({0, 0}, {0, 0}, {ItemTemplates::CellSize, ItemTemplates::CellSize});
    Engine::GameObject& object = rect.GetGameObject();
    object.GetTransform().SetLocalScale({SlotScale, SlotScale});
    auto& tile = object.AddComponent<Engine::Image>();
    tile.SetSprite("UI/cell_light");
    tile.SetColor(Engine::Color(1, 1, 1, 0.85f));
    // Drops look past the slot to the strip behind it; the slot is not a board cell.
    tile.RaycastTarget = false;
    object.AddComponent<Cell>().Coord = {-1, -1};
    object.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Control);
    return object;
}

Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }

template <typename T>
T* Need(T* value, const char* name) {
    if (!value) throw std::invalid_argument(name);
    return value;
}

} // namespace

BackpackView::BackpackView()
    : _saveLoad(Registry().Require<Services::ISavedLoadService>()),
      _staticData(Registry().Require<Services::IStaticDataProvider>()),
      _itemsStorage(Registry().Require<Services::IItemsStorageService>()), _factory(Registry().Require<Services::IGameFactory>()),
      _processor(Registry().Require<Services::IPersistantProgressService>(), _saveLoad, _staticData) {}

// Only the two parts checked here are required; the scroll bar and the empty icon may be null. The
// checks come before the assignment, so a failed call leaves the earlier parts in place.
void BackpackView::Construct(Parts parts) {
    Need(parts.ItemsParent, "ItemsParent");
    Need(parts.ScrollRect, "ScrollRect");
    _parts = parts;
    // Templates are registered by name, so a later view reuses the one already there.
    if (!Engine::Templates::Has(SlotTemplate)) Engine::Templates::Register(SlotTemplate, &BuildSlot);
    UpdateScrollBarAndEmptyIcon();
}

IBackpackProcessor& BackpackView::Processor() { return _processor; }

void BackpackView::Initialize(Board& board) {
    IBackpackProcessor& processor = Processor();
    _board = &board;
    Data::BackpackProgress& saved = processor.BackpackProgress();
    // Repaired before any item is created, so the factory is given only entries that passed the
    // check.
    BackpackSavedCheck::Result mended = BackpackSavedCheck::Apply(saved, _staticData);
    // Each one warning, and the player hears that the save was repaired.
    for (const std::string& warning : mended.Warnings)
        _saveLoad.ReportRepair(Data::GameStateProgress::TypeName, "BackpackProgress", warning);
    // Written at once, so the mended list is what the next start reads.
    if (!mended.ToGift.empty())
        _itemsStorage.AddItemsToGift(mended.ToGift);
    else if (mended.Changed())
        _saveLoad.Save<Data::GameStateProgress>();

    // Loops over a copy, so a change to the saved list while items are being created cannot
    // invalidate the loop.
    for (const FacadeItemData& facade : std::vector<FacadeItemData>(saved.Items())) {
        Cell& slot = CreateSlot();
        LayoutSlots();
        // A generator comes back with its saved charge; it runs no timer while stored.
        Item& item = _factory.CreateItem(facade, slot, board);
        _items.emplace_back(&item);
        item.ItemInBackpack().Construct(*this);
        Settle(item, slot);
    }
    LayoutSlots();
    UpdateScrollBarAndEmptyIcon();
}

// Also true before Initialize and after the board is destroyed, so the strip takes no items
// without a live board.
bool BackpackView::Frozen() const {
    Board* board = _board.Get();
    return !board || board->LevelCompleted();
}

// Read from the saved data each time, so a newly unlocked slot counts at once.
int BackpackView::Limit() const { return _processor.BackpackProgress().Limit(); }

Item* BackpackView::ItemAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _items[static_cast<std::size_t>(index)].Get();
}

int BackpackView::IndexOf(const Item& item) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i].Get() == &item) return static_cast<int>(i);
    return -1;
}

Cell* BackpackView::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return nullptr;
    return _cells[static_cast<std::size_t>(index)].Get();
}

// Returns false when the strip refuses the item. An item already stored here is not added twice;
// it only travels back to its slot.
bool BackpackView::TryAdd(Item& item) {
    if (Frozen()) return false;
    // First, so a full strip also refuses one of its own items; that one goes back to its slot.
    if (Count() >= Limit()) {
        _noSpace.Play(GetGameObject());
        return false;
    }
    if (item.InBackpack()) {
        MoveToInitialCell(item);
        return true;
    }
    AddAsFirst(item);
    return true;
}

void BackpackView::AddAsFirst(Item& item) {
    if (Frozen() || item.InBackpack()) return;
    // The list changes in memory; the board's save that follows writes it with the board.
    if (!Processor().PlaceItemFromBoard(item.FacadeItemData())) return;
    // Taken off the board only once the saved list has accepted it, so a refusal leaves the item
    // where it was.
    item.DeleteFromBoard();

    CreateSlot();
    LayoutSlots();
    // The new slot is at the end, and the stored items move up by one, last first. With A and B
    // stored, B goes to slot 2, A to slot 1, and the new item takes slot 0.
    for (int i = Count() - 1; i >= 0; --i)
        if (Item* stored = ItemAt(i)) MoveItemToCell(*stored, i + 1);
    _items.insert(_items.begin(), Engine::Ref<Item>(&item));
    MoveItemToCell(item, 0);
    item.ItemInBackpack().Construct(*this);
    ScrollToStart();
    UpdateScrollBarAndEmptyIcon();
}

// An item that is not in the strip is ignored. The index is looked up once and used for both
// lists, which is why their order must stay the same.
void BackpackView::Remove(Item& item) {
    int index = IndexOf(item);
    if (index < 0) return;
    Processor().RemoveAt(index);
    _items.erase(_items.begin() + index);
    // Out of the slot before the slots shift; the caller puts it on the board.
    if (Board* board = _board.Get(); board && item.GetGameObject().Parent() != &board->GetGameObject())
        Engine::RectTransform::Reparent(item.GetGameObject(), &board->GetGameObject(), true);

    // The last slot goes, whichever item left. Removing B from A, B, C moves C from slot 2 to slot
    // 1, and slot 2 is then destroyed. The destruction comes after the moves because items are
    // children of their slots and would be destroyed with them.
    Engine::Ref<Cell> last = _cells.back();
    _cells.pop_back();
    for (int i = 0; i < Count(); ++i)
        if (Item* stored = ItemAt(i)) MoveItemToCell(*stored, i);
    if (Cell* slot = last.Get()) Engine::GameObject::Destroy(&slot->GetGameObject());
    LayoutSlots();
    ScrollToStart();
    UpdateScrollBarAndEmptyIcon();
}

void BackpackView::RemoveAndMoveToBoard(int index) {
    if (Item* item = ItemAt(index)) item->FromBackpackOnBoardInRandomCell();
}

void BackpackView::MoveItemToCell(Item& item, int index) {
    if (Cell* slot = SlotAt(index)) MoveItemToCell(item, *slot);
}

void BackpackView::MoveItemToCell(Item& item, Cell& cell) {
    Engine::RectTransform::Reparent(item.GetGameObject(), &cell.GetGameObject(), true);
    // Set before the animation starts, so the item belongs to its new slot while it is still on
    // the way.
    item.SetCell(&cell);
    item.ItemDrag().SetEnabled(false);
    Engine::Ref<Item> moving(&item);
    Engine::Ref<Cell> slot(&cell);
    item.ItemForceMovement().AnimateMove(cell, [this, moving, slot] {
        // The item may have been sent elsewhere or destroyed in the meantime. If its cell is no
        // longer this slot, a newer move has taken over and this one must not pull it back.
        if (moving && slot && moving->Cell() == slot.Get()) Settle(*moving, *slot);
    });
}

void BackpackView::MoveToInitialCell(Item& item) {
    Cell* cell = item.Cell();
    if (!cell) return;
    // No drag while it travels back: a press on it belongs to the strip again.
    item.ItemDrag().SetEnabled(false);
    Engine::Ref<Item> moving(&item);
    Engine::Ref<Cell> slot(cell);
    item.ItemForceMovement().AnimateMove(*cell, [this, moving, slot] {
        // The item keeps its slot throughout, so this also checks that it is still stored; one
        // that has left for the board must not be settled here.
        if (moving && slot && moving->Cell() == slot.Get() && moving->InBackpack()) Settle(*moving, *slot);
    });
}

// In its slot at rest: its child, centred, at scale 1, not draggable.
void BackpackView::Settle(Item& item, Cell& slot) {
    Engine::RectTransform::Reparent(item.GetGameObject(), &slot.GetGameObject(), false);
    item.SetCell(&slot);
    // Scale 1 is relative to the slot, which already carries the smaller scale.
    item.GetTransform().SetLocalScale({1, 1});
    Engine::RectTransform::Of(item.GetGameObject()).SetAnchoredPosition({0, 0});
    item.ItemDrag().SetEnabled(false);
}

// Adds the slot at the end of the row but does not place it; callers follow up with LayoutSlots.
Cell& BackpackView::CreateSlot() {
    Engine::GameObject& object = Engine::Templates::Instantiate(SlotTemplate, &_parts.ItemsParent->GetGameObject());
    auto* cell = object.GetComponent<Cell>();
    if (!cell) throw std::logic_error("BackpackSlot without Cell");
    _cells.emplace_back(cell);
    NameSlots();
    return *cell;
}

void BackpackView::NameSlots() {
    // Names count from 1, so the slot at index 0 gets the suffix -1.
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (Cell* cell = _cells[i].Get())
            if (auto* mark = cell->GetGameObject().GetComponent<Engine::ScriptTarget>())
                mark->Name = std::string(SlotScriptName) + "-" + std::to_string(i + 1);
}

// Slots side by side from the left; the content is as wide as they are, so the strip scrolls
// exactly over them.
void BackpackView::LayoutSlots() {
    Engine::RectTransform& content = *_parts.ItemsParent;
    float height = content.Size().y;
    float count = static_cast<float>(_cells.size());
    // With padding 10, slot size 100 and spacing 8, three slots would need 20 + 300 + 16 = 336.
    // The max keeps an empty strip from subtracting a spacing.
    float width = Padding * 2 + count * SlotDrawnSize + std::max(0.0f, count - 1) * SlotSpacing;
    content.SetSizeDelta({width, content.SizeDelta().y});
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        Cell* cell = _cells[i].Get();
        if (!cell) continue;
        // This is the slot's centre: with the same numbers, index 2 lies at 10 + 216 + 50 = 276,
        // and its right edge at 326 leaves the closing padding of 10.
        float x = Padding + static_cast<float>(i) * (SlotDrawnSize + SlotSpacing) + SlotDrawnSize / 2;
        Engine::RectTransform::Of(cell->GetGameObject()).SetAnchoredPosition({x, (height - BottomMargin) / 2});
    }
    Engine::RectTransform::ApplyLayoutRecursive(GetGameObject());
}

void BackpackView::ScrollToStart() {
    Engine::ScrollRect* scroll = _parts.ScrollRect;
    // An earlier scroll still running would write the position too, and leftover movement would
    // work against the new one, so both are stopped before the start position is read.
    if (_scroll) _scroll->Kill();
    scroll->StopMovement();
    float from = scroll->NormalizedPosition().x;
    Engine::Ref<Engine::ScrollRect> target(scroll);
    _scroll = Engine::Tweens::Value(from, 0.0f, ScrollToStartSeconds, [target](float x) {
        if (Engine::ScrollRect* shown = target.Get()) shown->SetNormalizedPosition({x, 0});
    });
}

void BackpackView::UpdateScrollBarAndEmptyIcon() {
    bool empty = _items.empty();
    if (_parts.ScrollBarGroup) _parts.ScrollBarGroup->Alpha = empty ? 0.0f : 1.0f;
    if (_parts.EmptyIcon) _parts.EmptyIcon->SetActive(empty);
}

} // namespace Core
