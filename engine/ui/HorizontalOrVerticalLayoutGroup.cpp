/*
 * Lays children end to end along the main axis and aligns each one separately across it;
 * `_vertical` picks which of x and y plays which part. A first pass measures the children and a
 * second places them from a running cursor. Fitting the group comes between the two, before the
 * area is read, so alignment uses the new size.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto& own = RectTransform::Of(GetGameObject());
    std::vector<RectTransform*> children = LayoutChildren();
    float main = 0, cross = 0;
    std::vector<Vector2> sizes;
    for (RectTransform* child : children) {
        // The delta equals the child's size once its anchors coincide, as PlaceChild leaves them.
        Vector2 size = child->SizeDelta();
        sizes.push_back(size);
        main += _vertical ? size.y : size.x;
        cross = std::max(cross, _vertical ? size.x : size.y);
    }
    // Three children have two gaps. The check keeps the unsigned size() - 1 from wrapping when
    // there are none.
    if (!children.empty()) main += Spacing * static_cast<float>(children.size() - 1);

    float padMain = _vertical ? Padding.top + Padding.bottom : Padding.left + Padding.right;
    if (FitContent) {
        Vector2 size = own.Size();
        if (_vertical)
            size.y = main + padMain;
        else
            size.x = main + padMain;
        own.SetSize(size);
    }
    Vector2 area = own.Size() - Vector2{Padding.left + Padding.right, Padding.top + Padding.bottom};
    float areaMain = _vertical ? area.y : area.x;
    float areaCross = _vertical ? area.x : area.y;

    float alignMain = _vertical ? AnchorFractionY(ChildAlignment) : AnchorFractionX(ChildAlignment);
    float alignCross = _vertical ? AnchorFractionX(ChildAlignment) : AnchorFractionY(ChildAlignment);
    // With 300 of room and 200 of content, a fraction of 0.5 starts at 50. Content that overflows
    // makes this negative and starts before the padding.
    float cursor = (areaMain - main) * alignMain;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        float childCross = _vertical ? size.x : size.y;
        if (ControlChildCrossSize) {
            childCross = areaCross;
            if (_vertical)
                size.x = childCross;
            else
                size.y = childCross;
        }
        float offsetCross = (areaCross - childCross) * alignCross;
        Vector2 topLeft = _vertical ? Vector2{Padding.left + offsetCross, Padding.top + cursor}
                                    : Vector2{Padding.left + cursor, Padding.top + offsetCross};
        PlaceChild(*children[i], topLeft, size);
        cursor += (_vertical ? size.y : size.x) + Spacing;
    }
}

} // namespace Engine
