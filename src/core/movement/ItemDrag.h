#pragma once

#include "data/items/Vector2Int.h"
#include "engine/events/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Core {

class BackpackView;
class Cell;
class Item;
class ItemsMovement;

// Press, drag and release of one item. The drop is resolved on the first frame the
// pointer is up, against the interface objects under the pointer.
class ItemDrag final : public Engine::Component, public Engine::IBeginDragHandler, public Engine::IDragHandler {
public:
    Engine::Event<Cell&> EndDrag;
    Engine::Event<> EndDragNoCell;

    void Construct(ItemsMovement& itemsMovement) { _itemsMovement = &itemsMovement; }
    void SetSingleTargetCellCoord(Vector2Int cellCoord) { _singleTargetCell = cellCoord; }
    void ClearSingleTargetCellCoord() { _singleTargetCell.reset(); }
    bool IsDragging() const { return _isDragging; }
    // The start of a drag, also for the backpack strip, which starts it itself when the
    // finger leaves the strip; true when the item is now dragged.
    bool StartDrag();
    // Above every band of the screen (info panel, backpack strip) while it follows the finger.
    bool DrawnOnTop() const;

    void OnBeginDrag(Engine::PointerEventData& data) override;
    // The item follows the pointer in LateUpdate, held or not.
    void OnDrag(Engine::PointerEventData&) override {}
    // A whole drag without a pointer: the item is picked up and dropped on `cell`, and the
    // drop resolves as a released drag over that cell does (tools that play the game, such
    // as the balancing simulator). False, with nothing done, when the item cannot be dragged now.
    bool DragOnto(Cell& cell);
    // The same, dropped on the backpack strip: stored when it has room, else back to its cell.
    bool DragOntoBackpack(BackpackView& backpack);

protected:
    void LateUpdate() override;

private:
    void ProcessEndDrag(Engine::Vector2 pointer);
    void SetInteractive(bool interactive);
    void DrawOnTop(bool onTop);

    ItemsMovement* _itemsMovement = nullptr;
    std::optional<Vector2Int> _singleTargetCell;
    bool _isDragging = false;
};

} // namespace Core
