#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Engine {

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->Parent())
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled()) alpha *= group->Alpha;
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->Interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->BlocksRaycasts) return false;
    return true;
}

} // namespace Engine
