/*
 * Judges saved items against the static tables. Problem returns the reason an item cannot be
 * restored, and CanWaitInGift asks the looser question of whether its unlocked form exists at all,
 * ignoring a generator's charge.
 */
#include "core/board/SavedItemRules.h"

#include "data/items/ItemDataExtension.h"
#include "engine/json/Json.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

namespace Core {

std::string SavedItemRules::Problem(const FacadeItemData& facade) const {
    const ItemData& item = facade.ItemData();
    std::string id = ItemDataExtension::ID(item);
    if (item.ItemType() == ItemType::Generator) {
        const auto* config = _staticData.GeneratorsDB().FindGeneratorConfig(item);
        if (!config) return "holds " + id + " without a table row";
        const GeneratorProgress& progress = facade.GeneratorProgress();
        // Both ends are allowed: with a count of 5, indexes 0 to 5 pass, while -1 and 6 are
        // refused.
        if (progress.CurrentIndex() < 0 || progress.CurrentIndex() > config->Count())
            return "holds " + id + " with an impossible charge " + std::to_string(progress.CurrentIndex()) + " of " +
                   std::to_string(config->Count());
        // Written so that a moment that is not a number fails too.
        if (!(progress.TimeOfDischarged() >= 0))
            return "holds " + id + " discharged at an impossible moment " + Engine::Json(progress.TimeOfDischarged()).dump();
        return {};
    }
    // Plain items are looked up in unlocked form, so a locked item needs no row of its own. The
    // generator lookup above uses the item as saved.
    if (!_staticData.ItemConfigsDB().FindConfig(ItemDataExtension::With(item, false)))
        return "holds " + id + " without a table row";
    return {};
}

bool SavedItemRules::CanWaitInGift(const ItemData& item) const {
    // A number of 0 or less is refused before any table is asked.
    if (item.Number() <= 0 || !ItemDataExtension::CategoryName(item)) return false;
    ItemData unlocked = ItemDataExtension::With(item, false);
    if (item.ItemType() == ItemType::Generator) return _staticData.GeneratorsDB().FindGeneratorConfig(unlocked) != nullptr;
    return _staticData.ItemConfigsDB().FindConfig(unlocked) != nullptr;
}

} // namespace Core
