/*
 * Shows or hides the web over an item and greys its picture when it is locked, with Of supplying
 * the component on demand.
 */
#include "core/items/ItemLocker.h"

#include "core/items/Item.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Core {

ItemLocker& ItemLocker::Of(Engine::GameObject& object) {
    if (auto* locker = object.GetComponent<ItemLocker>()) return *locker;
    return object.AddComponent<ItemLocker>();
}

void ItemLocker::SetIsLocked(bool locked) {
    _locked = locked;
    if (Engine::GameObject* web = GetGameObject().Find(WebName)) web->SetActive(locked);
    // Unlocking ends here: the web is hidden, but the picture's colour is not touched.
    if (!locked) return;
    auto* item = GetGameObject().GetComponent<Item>();
    Engine::Image* picture = item ? item->Picture() : nullptr;
    if (!picture) return;
    // The light first weapon needs a darker grey to read as locked.
    float grey = item && ItemIsWhite(item->ItemData()) ? 0.45f : 0.6f;
    picture->SetColor(Engine::Color(grey, grey, grey, 1));
}

} // namespace Core
