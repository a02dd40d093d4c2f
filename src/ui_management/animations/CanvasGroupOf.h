#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace TovaneUIManagement {

// The object's group opacity control, added when it has none.
inline Engine::CanvasGroup& CanvasGroupOf(Engine::GameObject& object) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) return *group;
    return object.AddComponent<Engine::CanvasGroup>();
}

} // namespace TovaneUIManagement
