/*
 * Treats an order as a list of single requirements and derives its state from them. Update pushes
 * the board counts into each requirement, and AllCollected and Percentage then read the stored
 * counts, so they are only as fresh as the last Update or load.
 */
#include "data/progress/MultipleItemsTaskProgress.h"

#include "data/RecordMembers.h"

#include <algorithm>
#include <limits>

namespace Data {

std::vector<Core::ItemAmount> MultipleItemsTaskProgress::ItemAmounts() const {
    std::vector<Core::ItemAmount> amounts;
    amounts.reserve(_singleTaskProgresses.size());
    for (const auto& progress : _singleTaskProgresses) amounts.push_back(progress.TargetItemAmount());
    return amounts;
}

bool MultipleItemsTaskProgress::AllCollected() const {
    return std::all_of(_singleTaskProgresses.begin(), _singleTaskProgresses.end(),
                       [](const SingleItemTaskProgress& progress) { return progress.AllCollected(); });
}

void MultipleItemsTaskProgress::Update(const std::unordered_map<Core::ItemData, int>& itemsOnBoard) {
    for (auto& progress : _singleTaskProgresses) {
        auto found = itemsOnBoard.find(progress.TargetItemAmount().ItemData());
        // SetAmount caps the count at the target, so a surplus of one item cannot make up for
        // another in Percentage.
        progress.SetAmount(found == itemsOnBoard.end() ? 0 : found->second);
    }
}

// Returns a fraction, not a figure out of 100. Targets 2 and 3 with counts 2 and 1 give 3 / 5 =
// 0.6, so larger requirements weigh more than in an average of the separate ratios.
float MultipleItemsTaskProgress::Percentage() const {
    int current = 0;
    int target = 0;
    for (const auto& progress : _singleTaskProgresses) {
        current += progress.CurrentAmount();
        target += progress.TargetItemAmount().Amount();
    }
    // TaskProgressComparer relies on NaN here: it makes both ratio comparisons false, and the
    // order's ID decides.
    if (target == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(current) / static_cast<float>(target);
}

template <typename Table, typename Self>
void MultipleItemsTaskProgress::Members(Table& table, Self& self) {
    table.Member("_singleTaskProgresses", self._singleTaskProgresses);
    table.Member("_completed", self._completed);
    table.Member("_taskId", self._taskId);
}

void WriteJson(Engine::JsonWriter& out, const MultipleItemsTaskProgress& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, MultipleItemsTaskProgress& value) {
    RecordMembers::Read(json, "MultipleItemsTaskProgress", value);
}

} // namespace Data
