/*
 * Searches a copy of the saved board for the first pair that merges, in the order the cells are
 * stored. Each unlocked item that no active order asks for is tried against the other filled
 * cells, and the search stops at the first match.
 */
#include "core/hints/PairFinder.h"

#include "core/tasks/AllTasksProgressFactory.h"
#include "infrastructure/registry/GameContext.h"
#include "services/merge/IMergePolicy.h"
#include "services/progress/IPersistantProgressService.h"

#include <vector>

namespace Core {

PairFinder::PairFinder()
    : _progress(Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()),
      _mergePolicy(Infrastructure::GameContext::Current().Services().Require<Services::IMergePolicy>()),
      _tasksFactory(&Infrastructure::GameContext::Current().State<AllTasksProgressFactory>()) {}

bool PairFinder::Find(PairData& pairData) const {
    pairData = PairData{};
    const Data::AllTasksProgress& tasks = _tasks ? *_tasks : _tasksFactory->Get();

    // The saved board is the board as the player sees it: it is written after every change.
    std::vector<CellData> cells = _progress.GetProgress<Data::GameStateProgress>().BoardState.CellsData();
    for (const CellData& first : cells) {
        if (first.IsEmpty() || first.ItemData().IsLocked()) continue;
        if (AskedByActiveOrder(tasks, first.ItemData())) continue;
        // Starts from the first cell again, because the two roles differ: a locked item can only
        // be the partner. With a locked item in the first cell and its free copy in the fifth, the
        // pair is found only when the fifth is tried.
        for (const CellData& second : cells) {
            if (second.Coord() == first.Coord() || second.IsEmpty()) continue;
            ItemData result;
            // A locked partner is fine: an item merges into a locked copy of itself.
            if (!_mergePolicy.ItemsCanBeMerge(second.ItemData(), first.ItemData(), result)) continue;
            pairData = PairData{first, second};
            return true;
        }
    }
    return false;
}

bool PairFinder::AskedByActiveOrder(const Data::AllTasksProgress& tasks, const ItemData& item) const {
    for (const auto* order : tasks.MultipleItemsTaskProgressesActive())
        for (const auto& amount : order->ItemAmounts())
            if (amount.ItemData().IsSame(item)) return true;
    return false;
}

} // namespace Core
