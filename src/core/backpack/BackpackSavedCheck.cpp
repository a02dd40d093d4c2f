/*
 * Checks a loaded backpack against the static tables and repairs it in place. Apply walks the
 * entries, asks EntryProblem about each one, and removes those that cannot stand; then it brings
 * the slot limit into range. It does not save or fill the gift box itself: the caller acts on the
 * returned items and warnings.
 */
#include "core/backpack/BackpackSavedCheck.h"

#include "core/board/SavedItemRules.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/BackpackProgress.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/BackpackDB.h"

#include <algorithm>

namespace Core {

namespace {

// "weapon_3", or the raw numbers of an item of no known chain.
std::string Describe(const ItemData& item) {
    if (ItemDataExtension::CategoryName(item)) return ItemDataExtension::ID(item);
    return "an item of unknown category " + std::to_string(item.Category()) + " (type " +
           std::to_string(static_cast<int>(item.ItemType())) + ", number " + std::to_string(item.Number()) + ")";
}

// An empty string means the entry can stay. The order matters: the emptiness and category checks
// come first, so the table rules only see items of a known category.
std::string EntryProblem(const FacadeItemData& facade, const SavedItemRules& rules) {
    const ItemData& item = facade.ItemData();
    if (item.IsEmpty()) return "holds an empty entry";
    if (!ItemDataExtension::CategoryName(item)) return "holds " + Describe(item);
    return rules.Problem(facade);
}

} // namespace

BackpackSavedCheck::Result BackpackSavedCheck::Apply(Data::BackpackProgress& backpack,
                                                     const Services::IStaticDataProvider& staticData) {
    Result result;
    SavedItemRules rules(staticData);
    int index = 0;
    // The index moves on only when an entry stays, while slot counts the saved positions for the
    // warnings. If the second of three entries goes, the third is checked at index 1 but reported
    // as slot 3.
    for (int slot = 1; index < backpack.Count(); ++slot) {
        FacadeItemData facade = backpack.Items()[static_cast<std::size_t>(index)];
        std::string problem = EntryProblem(facade, rules);
        if (problem.empty()) {
            ++index;
            continue;
        }
        backpack.GetAndRemoveAt(index);
        std::string line = "slot " + std::to_string(slot) + " " + problem;
        const ItemData& item = facade.ItemData();
        if (!item.IsEmpty() && rules.CanWaitInGift(item)) {
            result.ToGift.push_back(ItemDataExtension::With(item, false));
            line += "; " + ItemDataExtension::ID(item) + " moved to the gift box";
        } else {
            line += "; entry left out";
        }
        result.Warnings.push_back(line);
    }

    // Below zero is no count at all: the slots a new player gets. A small count can stand, the
    // free slots are bought back for nothing.
    const auto& table = staticData.BackpackDB();
    int highest = table.MaxCellsCount();
    int limit = backpack.Limit();
    // With 10 slots in the table and 4 for a new player, a limit of -1 becomes 4, 14 becomes 10
    // and 3 stays 3.
    int mended = limit < 0 ? std::min(table.InitialUnlockCellsCount(), highest) : std::min(limit, highest);
    if (mended != limit) {
        backpack.SetLimit(mended);
        result.Warnings.push_back(std::to_string(limit) + " open slots is impossible (0 to " + std::to_string(highest) + "); " +
                                  std::to_string(mended) + " open");
    }
    return result;
}

} // namespace Core
