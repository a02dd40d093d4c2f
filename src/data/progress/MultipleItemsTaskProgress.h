#pragma once

#include "data/progress/SingleItemTaskProgress.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// One order of the level: its requirements in column order, whether it was claimed,
// and the order's ID in the order table.
class MultipleItemsTaskProgress {
public:
    MultipleItemsTaskProgress() = default;
    MultipleItemsTaskProgress(std::string taskId, std::span<const SingleItemTaskProgress> singleTaskProgresses)
        : _singleTaskProgresses(singleTaskProgresses.begin(), singleTaskProgresses.end()), _taskId(std::move(taskId)) {}

    const std::vector<SingleItemTaskProgress>& SingleTaskProgresses() const { return _singleTaskProgresses; }
    std::vector<SingleItemTaskProgress>& SingleTaskProgresses() { return _singleTaskProgresses; }
    // Every requirement's target, in requirement order.
    std::vector<Core::ItemAmount> ItemAmounts() const;
    // An order without requirements counts as collected.
    bool AllCollected() const;

    bool Completed() const { return _completed; }
    const std::string& TaskId() const { return _taskId; }
    void Complete() { _completed = true; }

    // Recounts every requirement against the board's items by exact identity; a
    // requirement whose item is missing reads 0. The completed flag is untouched.
    void Update(const std::unordered_map<Core::ItemData, int>& itemsOnBoard);
    // Counted over target: the sum of current amounts over the sum of targets (NaN for
    // no targets).
    float Percentage() const;

    friend bool operator==(const MultipleItemsTaskProgress&, const MultipleItemsTaskProgress&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const MultipleItemsTaskProgress& value);
    friend void from_json(const nlohmann::ordered_json& json, MultipleItemsTaskProgress& value);

private:
    std::vector<SingleItemTaskProgress> _singleTaskProgresses;
    bool _completed = false;
    std::string _taskId;
};

} // namespace Data
