/*
 * Picks the children a group arranges and pins each one by its top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.Child(i);
        // A child awaiting destruction takes no slot, so the others close up at once.
        if (!child->ActiveSelf() || child->PendingDestroy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (auto* element = child->GetComponent<LayoutElement>(); element && element->IgnoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    Vector2 pivot = child.Pivot();
    // The position is that of the pivot: top-left (10, 20), size (100, 40) and pivot (0.5, 0.5)
    // give (60, 40).
    child.Place({0, 0}, topLeft + size.Scale(pivot), size, pivot);
}

} // namespace Engine
