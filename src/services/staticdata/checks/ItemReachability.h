#pragma once

#include "data/items/ItemData.h"
#include "services/staticdata/checks/MergeRule.h"

#include <unordered_map>
#include <unordered_set>

namespace Services {

class GeneratorsDB;

// Which items a player can make from what they were given: generators produce their
// outputs again and again (they recharge), so everything they produce merges all the
// way up its chain; items given only once merge as far as their copies pair up.
class ItemReachability {
public:
    ItemReachability(const GeneratorsDB& generators, const MergeRule& mergeRule)
        : _generators(generators), _mergeRule(mergeRule) {}

    // An item given once (a board cell, a reward). Locked ones count: an equal free
    // item merges into them.
    void AddOnce(const Core::ItemData& item);
    void Solve();
    bool CanMake(const Core::ItemData& item) const;

private:
    void PairUpOneOffs();
    bool AddUnlimited(const Core::ItemData& item);

    const GeneratorsDB& _generators;
    const MergeRule& _mergeRule;
    std::unordered_map<Core::ItemData, long long> _given;
    std::unordered_set<Core::ItemData> _once;
    std::unordered_set<Core::ItemData> _unlimited;
};

} // namespace Services
