#include "core/backpack/BackpackSceneCheck.h"

#include "core/backpack/BackpackView.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/BackpackProgress.h"

namespace Core {

namespace {
std::string Describe(const FacadeItemData& item) {
    if (item.ItemData().IsEmpty()) return "nothing";
    std::string id = ItemDataExtension::ID(item.ItemData());
    if (!item.IsGenerator()) return id;
    return id + " at charge " + std::to_string(item.GeneratorProgress().CurrentIndex());
}
} // namespace

std::string BackpackSceneCheck::Disagreement(const BackpackView& view, const Data::BackpackProgress& saved) {
    if (view.Frozen()) return {};
    int count = std::max(view.Count(), saved.Count());
    for (int i = 0; i < count; ++i) {
        Item* item = view.ItemAt(i);
        FacadeItemData shown = item ? item->FacadeItemData() : FacadeItemData();
        FacadeItemData kept = i < saved.Count() ? saved.Items()[static_cast<std::size_t>(i)] : FacadeItemData();
        // A stored generator's own charge may run on (a recharge that was under way); the
        // saved charge is the one it was stored with, so only the item is compared for it.
        bool same = shown.IsGenerator() ? shown.ItemData() == kept.ItemData() : shown == kept;
        if (!same || (item && !item->InBackpack()))
            return "backpack slot " + std::to_string(i + 1) + ": the strip shows " + Describe(shown) +
                   ", the saved backpack holds " + Describe(kept);
    }
    if (view.SlotAt(view.Count()) != nullptr) return "the strip has more slots than items";
    return {};
}

} // namespace Core
