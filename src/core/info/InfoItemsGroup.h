#pragma once

#include "data/items/ItemData.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>

namespace Core {

// A row of item views, one per item, made from a template.
class InfoItemsGroup final : public Engine::Component {
public:
    // The template's root must carry an ItemInfoBase.
    void Construct(std::string itemInfoPrefab) { _itemInfoPrefab = std::move(itemInfoPrefab); }
    void Show(std::span<const ItemData> items, bool withInfoButton);

private:
    std::string _itemInfoPrefab;
};

} // namespace Core
