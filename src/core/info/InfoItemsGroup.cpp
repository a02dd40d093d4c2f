/*
 * Fills its object with one view per item, each made from the template and told what to show.
 */
#include "core/info/InfoItemsGroup.h"

#include "core/info/ItemInfoBase.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Core {

void InfoItemsGroup::Show(std::span<const ItemData> items, bool withInfoButton) {
    // Views from an earlier call stay, so a second call adds to the row; an empty list adds
    // nothing.
    for (const ItemData& item : items) {
        Engine::GameObject& view = Engine::Templates::Instantiate(_itemInfoPrefab, &GetGameObject());
        auto* info = view.GetComponentInChildren<ItemInfoBase>(true);
        if (!info) throw std::logic_error("no item view in " + _itemInfoPrefab);
        info->Show(item, withInfoButton);
    }
}

} // namespace Core
