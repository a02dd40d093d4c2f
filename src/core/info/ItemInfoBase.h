#pragma once

#include "data/items/ItemData.h"
#include "engine/scene/Component.h"

namespace Core {

// A small view that shows one item in a window or a list.
class ItemInfoBase : public Engine::Component {
public:
    virtual void Show(const ItemData& itemData, bool withInfoButton) = 0;
};

} // namespace Core
