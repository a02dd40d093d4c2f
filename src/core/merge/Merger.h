#pragma once

#include "data/items/ItemData.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Core {

class Board;
class Cell;
class Item;

// Performs a merge on the board: both items leave, the next item of the chain appears in
// the target cell, and the first appearance of an item may pay a reward.
class Merger final : public Engine::Component {
public:
    static constexpr float MoveDuration = 0.13f;

    Engine::Event<> CreatedIncreasedItem;

    bool TryMerge(Item& selectedItem, Cell& cell);

private:
    Board& GetBoard() const;
    void PlayMergeAnimation(Item& dragged, Item& target, Item& result);
    void CreateExpIfNeed(const ItemData& increasedItem, Cell& cell);
};

} // namespace Core
