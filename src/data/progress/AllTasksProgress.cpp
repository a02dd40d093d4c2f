/*
 * Answers questions about a level's orders and passes board counts on to them. Everything works on
 * one stored list: the active and sorted views return pointers into it, so a change made through a
 * non-const view changes the stored order. The questions about completion and collection are
 * computed from the orders at each call, with no totals kept here.
 */
#include "data/progress/AllTasksProgress.h"

#include "data/RecordMembers.h"
#include "data/progress/TaskProgressComparer.h"

#include <algorithm>

namespace Data {

std::vector<MultipleItemsTaskProgress*> AllTasksProgress::MultipleItemsTaskProgressesActive() {
    std::vector<MultipleItemsTaskProgress*> active;
    // The loop must bind by reference; a copy would leave pointers to a variable that is gone
    // after each pass.
    for (auto& progress : _multipleItemsTaskProgresses)
        if (!progress.Completed()) active.push_back(&progress);
    return active;
}

std::vector<const MultipleItemsTaskProgress*> AllTasksProgress::MultipleItemsTaskProgressesActive() const {
    std::vector<const MultipleItemsTaskProgress*> active;
    for (const auto& progress : _multipleItemsTaskProgresses)
        if (!progress.Completed()) active.push_back(&progress);
    return active;
}

std::vector<MultipleItemsTaskProgress*> AllTasksProgress::MultipleItemsTaskProgressesSorted() {
    std::vector<MultipleItemsTaskProgress*> sorted;
    // Sorting pointers leaves the stored list in table order, which is also the order it is saved
    // in.
    for (auto& progress : _multipleItemsTaskProgresses) sorted.push_back(&progress);
    std::sort(sorted.begin(), sorted.end(), [](const MultipleItemsTaskProgress* x, const MultipleItemsTaskProgress* y) {
        // A negative result puts x first. std::sort does not keep the order of equal elements, so
        // the comparer has to settle ties itself.
        return TaskProgressComparer::Compare(*x, *y) < 0;
    });
    return sorted;
}

void AllTasksProgress::Update(const std::unordered_map<Core::ItemData, int>& itemsOnBoard) {
    // Each order gets the same full counts and nothing is set aside between them: with 3 of an
    // item on the board, two orders wanting it both see 3.
    for (auto& progress : _multipleItemsTaskProgresses) progress.Update(itemsOnBoard);
}

bool AllTasksProgress::AnyCollectedAndCanBeCompleted() const {
    // Completed orders are skipped, so this is true only when an order is ready to be handed in
    // now.
    return std::any_of(
        _multipleItemsTaskProgresses.begin(), _multipleItemsTaskProgresses.end(),
        [](const MultipleItemsTaskProgress& progress) { return !progress.Completed() && progress.AllCollected(); });
}

// Completed orders are tested as well, and an empty list gives true.
bool AllTasksProgress::AllCollected() const {
    return std::all_of(_multipleItemsTaskProgresses.begin(), _multipleItemsTaskProgresses.end(),
                       [](const MultipleItemsTaskProgress& progress) { return progress.AllCollected(); });
}

bool AllTasksProgress::AllCompleted() const {
    return std::all_of(_multipleItemsTaskProgresses.begin(), _multipleItemsTaskProgresses.end(),
                       [](const MultipleItemsTaskProgress& progress) { return progress.Completed(); });
}

int AllTasksProgress::CompletedCount() const {
    return static_cast<int>(std::count_if(_multipleItemsTaskProgresses.begin(), _multipleItemsTaskProgresses.end(),
                                          [](const MultipleItemsTaskProgress& progress) { return progress.Completed(); }));
}

template <typename Table, typename Self>
void AllTasksProgress::Members(Table& table, Self& self) {
    table.Member("_multipleItemsTaskProgresses", self._multipleItemsTaskProgresses);
}

void WriteJson(Engine::JsonWriter& out, const AllTasksProgress& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, AllTasksProgress& value) {
    RecordMembers::Read(json, "AllTasksProgress", value);
}

} // namespace Data
