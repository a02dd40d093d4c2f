#pragma once

#include "engine/events/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace Core {

class Board;
class Cell;
class Item;
class ItemDrag;
class ItemsMovement;
class ItemsSelectionController;

// The selection frame of one item and what a drop does to the selection. A press shows the
// item in the info panel at once, locked or not, without selecting it.
class ItemSelection final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static constexpr const char* SelectionMarkerName = "Selection";

    void Construct(ItemsSelectionController& controller, Board& board, ItemsMovement& itemsMovement);
    void SetAsSelected();
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    Item& GetItem() const;

    void OnPointerDown(Engine::PointerEventData& data) override;

private:
    void OnEndDrag(Cell& cell);

    ItemsSelectionController* _controller = nullptr;
    Board* _board = nullptr;
    bool _isSelected = false;
    Engine::Connection _beganDrug;
    Engine::Connection _endDrag;
    Engine::Connection _endDragNoCell;
};

} // namespace Core
