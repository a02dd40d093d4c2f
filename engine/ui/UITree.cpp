#include "engine/ui/UITree.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void UITree::Walk(Canvas& canvas, const Visitor& visit) {
    // Masks may hide nothing outside the canvas: start with an unbounded area.
    Rect everything{-1e9f, -1e9f, 2e9f, 2e9f};
    GameObject* parent = canvas.GetGameObject().Parent();
    WalkObject(canvas.GetGameObject(), everything, parent ? CanvasGroup::AlphaOf(*parent) : 1.0f, true, visit);
}

void UITree::WalkObject(GameObject& object, const Rect& clip, float alpha, bool isRoot, const Visitor& visit) {
    if (!object.ActiveSelf() || object.PendingDestroy()) return;
    Rect childClip = clip;
    // Asked through the object, which remembers the kinds it lacks: most have no canvas,
    // group or mask.
    if (!isRoot) {
        bool drawsOnItsOwn = false;
        object.ForEachComponent<Canvas>([&](const Canvas& nested) {
            if (nested.Enabled() && nested.OverrideSorting) drawsOnItsOwn = true;
        });
        if (drawsOnItsOwn) return;
    }
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (group.Enabled()) alpha *= group.Alpha;
    });
    visit(object, clip, alpha);
    object.ForEachComponent<RectMask>([&](const RectMask& mask) {
        if (mask.Enabled()) childClip = Rect::Intersect(childClip, RectTransform::Of(object).WorldRect());
    });
    for (std::size_t i = 0; i < object.ChildCount(); ++i) WalkObject(*object.Child(i), childClip, alpha, false, visit);
}

} // namespace Engine
