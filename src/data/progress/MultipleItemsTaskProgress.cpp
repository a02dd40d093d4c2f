#include "data/progress/MultipleItemsTaskProgress.h"

#include "data/JsonMembers.h"

#include <algorithm>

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

void to_json(nlohmann::ordered_json& json, const MultipleItemsTaskProgress& value) {
    json = nlohmann::ordered_json::object();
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
