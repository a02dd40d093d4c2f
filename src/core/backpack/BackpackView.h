#pragma once

#include "core/backpack/BackpackProcessor.h"
#include "core/effects/NoSpaceAnimPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Services {
class IGameFactory;
class IItemsStorageService;
class IPersistantProgressService;
class ISavedLoadService;
class IStaticDataProvider;
} // namespace Services

namespace Core {

class Board;
class Cell;
class Item;

// The backpack strip under the board: one slot per stored item, newest first, scrolled
// sideways. A stored item is an item object parented to its slot, with its drag, tap and
// selection off; its slot is its cell, a cell outside the board (x = -1). Slots always
// number exactly the stored items; the limit counts only when an item is put in.
class BackpackView final : public Engine::Component {
public:
    static constexpr const char* SlotTemplate = "BackpackSlot";
    // Scripts name the slots backpack-slot-1, -2, ... from the newest item.
    static constexpr const char* SlotScriptName = "backpack-slot";
    // A slot holds an item at its board size, drawn smaller by the slot's scale.
    static constexpr float SlotDrawnSize = 100;
    static constexpr float SlotSpacing = 8;
    static constexpr float Padding = 8;
    // Room under the slots for the scroll bar.
    static constexpr float BottomMargin = 10;
    static constexpr float ScrollToStartSeconds = 0.1f;

    struct Parts {
        Engine::RectTransform* ItemsParent = nullptr;
        Engine::ScrollRect* ScrollRect = nullptr;
        Engine::CanvasGroup* ScrollBarGroup = nullptr;
        Engine::GameObject* EmptyIcon = nullptr;
    };
    // The services of the current run.
    BackpackView();

    // Throws std::invalid_argument naming a missing part.
    void Construct(Parts parts);
    // Builds the strip from the saved list, mending what cannot stand; right after the board starts.
    void Initialize(Board& board);

    // A drop onto the strip; true when handled. A full strip plays the no-space effect and refuses.
    bool TryAdd(Item& item);
    // Stores a board item in front.
    void AddAsFirst(Item& item);
    // Forgets a stored item and closes the gap.
    void Remove(Item& item);
    // Sends the stored item at `index` to a random free board cell.
    void RemoveAndMoveToBoard(int index);
    void MoveToInitialCell(Item& item);
    void MoveItemToCell(Item& item, int index);
    void MoveItemToCell(Item& item, Cell& cell);

    int Limit() const;
    int Count() const { return static_cast<int>(_items.size()); }
    // The stored item at `index`, or nullptr.
    Item* ItemAt(int index) const;
    // -1 when the item is not stored here.
    int IndexOf(const Item& item) const;
    Cell* SlotAt(int index) const;
    Board* GetBoard() const { return _board.Get(); }
    IBackpackProcessor& Processor();
    // Once the level is completed the board no longer saves, so nothing moves between
    // the board and the backpack: the saved record could not follow.
    bool Frozen() const;

private:
    Cell& CreateSlot();
    void LayoutSlots();
    void NameSlots();
    void ScrollToStart();
    void UpdateScrollBarAndEmptyIcon();
    void Settle(Item& item, Cell& slot);

    Services::ISavedLoadService& _saveLoad;
    const Services::IStaticDataProvider& _staticData;
    Services::IItemsStorageService& _itemsStorage;
    Services::IGameFactory& _factory;
    BackpackProcessor _processor;
    NoSpaceAnimPlayer _noSpace;
    Parts _parts;
    Engine::Ref<Board> _board;
    std::vector<Engine::Ref<Cell>> _cells;
    std::vector<Engine::Ref<Item>> _items;
    Engine::TweenPtr _scroll;
};

} // namespace Core
