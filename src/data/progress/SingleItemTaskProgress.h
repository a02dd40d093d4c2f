#pragma once

#include "data/items/ItemAmount.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class JsonWriter;
}

namespace Data {

// One requirement of one order: what is asked for and how many of it the board holds.
class SingleItemTaskProgress {
public:
    SingleItemTaskProgress() = default;
    explicit SingleItemTaskProgress(const Core::ItemAmount& target) : _targetItemAmount(target) {}

    const Core::ItemAmount& TargetItemAmount() const { return _targetItemAmount; }
    int CurrentAmount() const { return _currentAmount; }
    bool AllCollected() const { return _currentAmount >= _targetItemAmount.Amount(); }

    // Surplus items on the board do not count: clamped to 0 .. the target amount.
    void SetAmount(int amount);

    friend bool operator==(const SingleItemTaskProgress&, const SingleItemTaskProgress&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const SingleItemTaskProgress& value);
    friend void from_json(const nlohmann::ordered_json& json, SingleItemTaskProgress& value);

private:
    Core::ItemAmount _targetItemAmount;
    int _currentAmount = 0;
};

} // namespace Data
