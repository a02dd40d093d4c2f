#pragma once

#include "data/progress/MultipleItemsTaskProgress.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <vector>

namespace Data {

// The order progress of the current game level, in table row order. Only the
// progress is saved; the order definitions are looked up again from the order table.
class AllTasksProgress {
public:
    AllTasksProgress() = default;
    explicit AllTasksProgress(std::span<const MultipleItemsTaskProgress> progresses)
        : _multipleItemsTaskProgresses(progresses.begin(), progresses.end()) {}

    const std::vector<MultipleItemsTaskProgress>& MultipleItemsTaskProgresses() const { return _multipleItemsTaskProgresses; }

    // A saved record always holds one; without entries it means no order progress was saved.
    bool IsEmpty() const { return _multipleItemsTaskProgresses.empty(); }

    friend bool operator==(const AllTasksProgress&, const AllTasksProgress&) = default;

    friend void to_json(nlohmann::ordered_json& json, const AllTasksProgress& value);
    friend void from_json(const nlohmann::ordered_json& json, AllTasksProgress& value);

private:
    std::vector<MultipleItemsTaskProgress> _multipleItemsTaskProgresses;
};

} // namespace Data
