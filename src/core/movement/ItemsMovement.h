#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Core {

class Board;
class Cell;
class Item;

// Resolves drops on the board: merge, move to an empty cell, swap, or return.
class ItemsMovement final : public Engine::Component {
public:
    Engine::Event<> BeganDrug;

    void OnStartDragItem(Item& item);
    void OnEndDragOnCell(Item& item, Cell& cell);
    void OnEndDragOutOfCell(Item& item) { ReturnSelectedItemToInitialPosition(item); }

private:
    Board& GetBoard() const;
    void PlaceOnEmptyCell(Item& item, Cell& cell);
    void ProcessOccupiedCell(Item& selectedItem, Cell& cell);
    void SwitchItems(Item& selectedItem, Cell& cell);
    void ReturnSelectedItemToInitialPosition(Item& item);
};

} // namespace Core
