#include "engine/ui/UITree.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void UITree::Walk(Canvas& canvas, const Visitor& visit) {
    // Masks may hide nothing outside the canvas: start with an unbounded area.
    Rect everything{-1e9f, -1e9f, 2e9f, 2e9f};
    WalkObject(canvas.GetGameObject(), everything, true, visit);
}

void UITree::WalkObject(GameObject& object, const Rect& clip, bool isRoot, const Visitor& visit) {
    if (!object.ActiveSelf() || object.PendingDestroy()) return;
    if (!isRoot)
        for (Canvas* nested : object.GetComponents<Canvas>())
            if (nested->Enabled() && nested->OverrideSorting) return;
    visit(object, clip);
    Rect childClip = clip;
    for (RectMask* mask : object.GetComponents<RectMask>())
        if (mask->Enabled()) childClip = Rect::Intersect(childClip, RectTransform::Of(object).WorldRect());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) WalkObject(*object.Child(i), childClip, false, visit);
}

} // namespace Engine
