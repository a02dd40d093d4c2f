#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace Engine {

class RectTransform;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Places the active children of its object; run by the layout pass before drawing.
// Children are anchored to the group's top-left corner and keep their own sizes unless
// the group controls them.
class LayoutGroup : public Component {
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;
    // Resize the group's own rectangle to its content (scroll list contents).
    bool FitContent = false;

    virtual void Arrange() = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at `topLeft` (relative to the group's top-left).
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
};

} // namespace Engine
