#pragma once

#include "data/progress/SingleItemTaskProgress.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Data {

// One order of the level: its requirements in column order, whether it was claimed,
// and the order's ID in the order table.
class MultipleItemsTaskProgress {
public:
    MultipleItemsTaskProgress() = default;
    MultipleItemsTaskProgress(std::string taskId, std::span<const SingleItemTaskProgress> singleTaskProgresses)
        : _singleTaskProgresses(singleTaskProgresses.begin(), singleTaskProgresses.end()), _taskId(std::move(taskId)) {}

    const std::vector<SingleItemTaskProgress>& SingleTaskProgresses() const { return _singleTaskProgresses; }
    // Every requirement's target, in requirement order.
    std::vector<Core::ItemAmount> ItemAmounts() const;
    // An order without requirements counts as collected.
    bool AllCollected() const;

    bool Completed() const { return _completed; }
    const std::string& TaskId() const { return _taskId; }
    void Complete() { _completed = true; }

    friend bool operator==(const MultipleItemsTaskProgress&, const MultipleItemsTaskProgress&) = default;

    friend void to_json(nlohmann::ordered_json& json, const MultipleItemsTaskProgress& value);
    friend void from_json(const nlohmann::ordered_json& json, MultipleItemsTaskProgress& value);

private:
    std::vector<SingleItemTaskProgress> _singleTaskProgresses;
    bool _completed = false;
    std::string _taskId;
};

} // namespace Data
