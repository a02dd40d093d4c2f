/*
 * Works out which items can be produced from a stock of single items. AddOnce counts them, Solve
 * first merges the counted copies and then runs the generators until nothing new appears, and
 * CanMake looks in the two resulting sets. CanMake is false until Solve has run, and items added
 * later count only after another Solve.
 */
#include "services/staticdata/checks/ItemReachability.h"

#include "data/items/ItemDataExtension.h"
#include "services/staticdata/tables/GeneratorsDB.h"

#include <algorithm>
#include <vector>

namespace Services {

namespace {

Core::ItemData Unlocked(const Core::ItemData& item) { return Core::ItemDataExtension::With(item, false); }

// Details first (the last pair becomes a generator), then generators, then items;
// within each, up the chain, so that pairs made from pairs are counted.
bool MergeOrder(const Core::ItemData& a, const Core::ItemData& b) {
    auto rank = [](Core::ItemType type) {
        switch (type) {
        case Core::ItemType::GeneratorDetail: return 0;
        case Core::ItemType::Generator: return 1;
        case Core::ItemType::Standard: return 2;
        }
        return 3;
    };
    if (a.Category() != b.Category()) return a.Category() < b.Category();
    if (a.ItemType() != b.ItemType()) return rank(a.ItemType()) < rank(b.ItemType());
    return a.Number() < b.Number();
}

} // namespace

void ItemReachability::AddOnce(const Core::ItemData& item) {
    if (item.IsEmpty()) return;
    ++_given[Unlocked(item)];
}

void ItemReachability::Solve() {
    PairUpOneOffs();
    bool changed = true;
    while (changed) {
        changed = false;
        // Collected before the outputs are added, because AddUnlimited inserts into _unlimited and
        // must not do so while that set is being walked.
        std::vector<Core::ItemData> generators;
        for (const auto& set : {&_once, &_unlimited}) {
            for (const Core::ItemData& item : *set) {
                if (item.ItemType() == Core::ItemType::Generator) generators.push_back(item);
            }
        }
        for (const Core::ItemData& generator : generators) {
            const GeneratorConfig* config = _generators.FindGeneratorConfig(generator);
            if (config == nullptr) continue;
            // AddUnlimited stands on the left of the || so that it still runs for each output once
            // changed is true.
            for (const Core::ItemData& output : config->Items()) changed = AddUnlimited(Unlocked(output)) || changed;
        }
    }
}

bool ItemReachability::CanMake(const Core::ItemData& item) const {
    Core::ItemData unlocked = Unlocked(item);
    return _unlimited.contains(unlocked) || _once.contains(unlocked);
}

void ItemReachability::PairUpOneOffs() {
    std::unordered_map<Core::ItemData, long long> counts = _given;
    std::vector<Core::ItemData> pending;
    for (const auto& [item, count] : counts) pending.push_back(item);
    // Merge results join the walk; a sorted queue keeps the chain order.
    while (!pending.empty()) {
        auto lowest = std::min_element(pending.begin(), pending.end(), MergeOrder);
        Core::ItemData item = *lowest;
        pending.erase(lowest);
        long long count = counts[item];
        if (count <= 0) continue;
        _once.insert(item);
        std::optional<Core::ItemData> result = _mergeRule.ResultOfPair(item);
        if (count < 2 || !result.has_value()) continue;
        // A result that was also given is still queued, since it sorts after its pair, so only its
        // count needs to rise.
        if (counts[*result] == 0 && std::find(pending.begin(), pending.end(), *result) == pending.end()) {
            pending.push_back(*result);
        }
        // Five copies of item 1 become two of item 2 with one left over, and those two become one
        // of item 3.
        counts[*result] += count / 2;
        counts[item] = count % 2;
    }
}

bool ItemReachability::AddUnlimited(const Core::ItemData& item) {
    bool changed = false;
    std::optional<Core::ItemData> current = item;
    // Whatever is in the set went in together with the chain above it, so meeting a known item
    // ends the climb.
    while (current.has_value() && _unlimited.insert(*current).second) {
        changed = true;
        current = _mergeRule.ResultOfPair(*current);
    }
    return changed;
}

} // namespace Services
