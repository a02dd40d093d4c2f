#include "data/progress/MultipleItemsTaskProgress.h"

#include "data/JsonMembers.h"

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
        progress.SetAmount(found == itemsOnBoard.end() ? 0 : found->second);
    }
}

float MultipleItemsTaskProgress::Percentage() const {
    int current = 0;
    int target = 0;
    for (const auto& progress : _singleTaskProgresses) {
        current += progress.CurrentAmount();
        target += progress.TargetItemAmount().Amount();
    }
    if (target == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(current) / static_cast<float>(target);
}

void to_json(nlohmann::ordered_json& json, const MultipleItemsTaskProgress& value) {
    Engine::NewObject(json, 3);
    json.emplace("_singleTaskProgresses", value._singleTaskProgresses);
    json.emplace("_completed", value._completed);
    json.emplace("_taskId", value._taskId);
}

void from_json(const nlohmann::ordered_json& json, MultipleItemsTaskProgress& value) {
    JsonMembers::RequireObject(json, "MultipleItemsTaskProgress");
    JsonMembers::Read(json, "_singleTaskProgresses", value._singleTaskProgresses);
    JsonMembers::Read(json, "_completed", value._completed);
    JsonMembers::Read(json, "_taskId", value._taskId);
}

} // namespace Data
