#pragma once

#include "data/items/ItemData.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Core {

// A locked item sits greyed under a web; the web's animation comes with the locks.
class ItemLocker final : public Engine::Component {
public:
    static constexpr const char* WebName = "Web";

    // The item's locker, added when the template has none.
    static ItemLocker& Of(Engine::GameObject& object);
    static bool ItemIsWhite(const ItemData& itemData) { return itemData.Category() == 1 && itemData.Number() == 1; }

    void SetIsLocked(bool locked);
    bool IsLocked() const { return _locked; }

private:
    bool _locked = false;
};

} // namespace Core
