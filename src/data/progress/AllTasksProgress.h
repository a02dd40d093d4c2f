#pragma once

#include "data/progress/MultipleItemsTaskProgress.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// The order progress of the current game level, in table row order. Only the
// progress is saved; the order definitions are looked up again from the order table.
class AllTasksProgress {
public:
    AllTasksProgress() = default;
    // A fresh level's orders come from Services::NewPlayerProgressFactory::LevelTasks.
    explicit AllTasksProgress(std::span<const MultipleItemsTaskProgress> progresses)
        : _multipleItemsTaskProgresses(progresses.begin(), progresses.end()) {}

    // In table order, completed ones included. The list never changes its length or
    // order after filling, so pointers to its orders stay valid.
    const std::vector<MultipleItemsTaskProgress>& MultipleItemsTaskProgresses() const { return _multipleItemsTaskProgresses; }
    std::vector<MultipleItemsTaskProgress>& MultipleItemsTaskProgresses() { return _multipleItemsTaskProgresses; }
    // The orders not completed, in table order.
    std::vector<MultipleItemsTaskProgress*> MultipleItemsTaskProgressesActive();
    std::vector<const MultipleItemsTaskProgress*> MultipleItemsTaskProgressesActive() const;
    // Every order, collected first, then fuller first, then by ID.
    std::vector<MultipleItemsTaskProgress*> MultipleItemsTaskProgressesSorted();

    // Recounts every order, completed ones included.
    void Update(const std::unordered_map<Core::ItemData, int>& itemsOnBoard);
    bool AnyCollectedAndCanBeCompleted() const;
    bool AllCollected() const;
    // True for a level without orders.
    bool AllCompleted() const;
    int CompletedCount() const;

    // A saved record always holds one; without entries it means no order progress was saved.
    bool IsEmpty() const { return _multipleItemsTaskProgresses.empty(); }

    friend bool operator==(const AllTasksProgress&, const AllTasksProgress&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const AllTasksProgress& value);
    friend void from_json(const nlohmann::ordered_json& json, AllTasksProgress& value);

private:
    std::vector<MultipleItemsTaskProgress> _multipleItemsTaskProgresses;
};

} // namespace Data
