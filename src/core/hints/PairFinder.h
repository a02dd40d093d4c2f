#pragma once

#include "core/hints/PairData.h"

namespace Data {
class AllTasksProgress;
}

namespace Services {
class IMergePolicy;
class IPersistantProgressService;
} // namespace Services

namespace Core {

class AllTasksProgressFactory;

// Finds two items on the saved board that merge, leaving alone the items open orders
// still ask for.
class PairFinder {
public:
    // The services of the current run, and its shared order progress as it is at each search.
    PairFinder();
    PairFinder(const Services::IPersistantProgressService& progress, const Services::IMergePolicy& mergePolicy,
               const Data::AllTasksProgress& tasks)
        : _progress(progress), _mergePolicy(mergePolicy), _tasks(&tasks) {}

    // True with the pair when there is one; false with two empty cells otherwise.
    bool Find(PairData& pairData) const;

private:
    bool AskedByActiveOrder(const Data::AllTasksProgress& tasks, const ItemData& item) const;

    const Services::IPersistantProgressService& _progress;
    const Services::IMergePolicy& _mergePolicy;
    // The given orders, or else the run's current ones.
    const Data::AllTasksProgress* _tasks = nullptr;
    AllTasksProgressFactory* _tasksFactory = nullptr;
};

} // namespace Core
