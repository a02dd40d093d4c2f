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
    for (auto& component : object.Components()) {
        Component* c = component.get();
        if (!isRoot)
            if (auto* nested = GameObject::ComponentCast<Canvas>(c); nested && nested->Enabled() && nested->OverrideSorting)
                return;
        if (auto* group = GameObject::ComponentCast<CanvasGroup>(c); group && group->Enabled()) alpha *= group->Alpha;
    }
    visit(object, clip, alpha);
    for (auto& component : object.Components())
        if (auto* mask = GameObject::ComponentCast<RectMask>(component.get()); mask && mask->Enabled())
            childClip = Rect::Intersect(childClip, RectTransform::Of(object).WorldRect());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) WalkObject(*object.Child(i), childClip, alpha, false, visit);
}

} // namespace Engine
