/*
 * Combines the enabled groups from an object upwards through one shared walk, whose visitor
 * decides whether to go on. Alpha multiplies through to the root, while the two flags end at the
 * first group that is off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
// Calls `visit` with every enabled group from `object` up to the root; stops when it says so.
template <typename Visit>
void ForEachGroupUp(const GameObject& object, Visit visit) {
    bool going = true;
    for (const GameObject* o = &object; o && going; o = o->Parent())
        o->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            // An object may hold several groups and this callback cannot end their loop, so
            // `going` is tested again; otherwise a later group could overwrite a false.
            if (going && group.Enabled()) going = visit(group);
        });
}
} // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        alpha *= group.Alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    bool interactable = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) { return interactable = group.Interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) { return blocks = group.BlocksRaycasts; });
    return blocks;
}

} // namespace Engine
