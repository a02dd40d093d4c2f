#pragma once

#include "data/items/ItemData.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Services {
class IMergePolicy;
class IPersistantProgressService;
class IStaticDataProvider;
} // namespace Services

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

    // The merge rules, the tables and the progress of the current run.
    Merger();

    bool TryMerge(Item& selectedItem, Cell& cell);

private:
    Board& GetBoard() const;
    // Each item that leaves goes at the end of its own animation, whatever happens to the
    // result meanwhile (it may be sold or merged again before the merge has played out).
    void PlayMergeAnimation(Item& dragged, Item& target, Item& result, Cell& cell);
    static void PopResult(Item& result);
    void CreateExpIfNeed(const ItemData& increasedItem, Cell& cell);

    const Services::IMergePolicy& _mergePolicy;
    const Services::IStaticDataProvider& _staticData;
    Services::IPersistantProgressService& _progress;
};

} // namespace Core
