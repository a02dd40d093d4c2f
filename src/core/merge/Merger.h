#pragma once

#include "data/items/ItemData.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Services {
class IMergePolicy;
class IPersistantProgressService;
class IStaticDataProvider;
class IUnlockedItemsService;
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
    static constexpr float SquashDuration = 0.13f;
    static constexpr float SettleDuration = 0.05f;
    // When the result pops after the drop: the merge's flash and "New!" start then.
    static constexpr float PopDelay = MoveDuration + SquashDuration + SettleDuration;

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
    void PlayEffects(Cell& cell, bool discovery);
    // True when it paid the reward now.
    bool CreateExpIfNeed(const ItemData& increasedItem, Cell& cell);

    const Services::IMergePolicy& _mergePolicy;
    const Services::IStaticDataProvider& _staticData;
    Services::IPersistantProgressService& _progress;
    Services::IUnlockedItemsService& _unlocked;
};

} // namespace Core
