#pragma once

#include "engine/ui/Rect.h"

#include <functional>

namespace Engine {

class Canvas;
class GameObject;

// Walks one canvas in drawing order (parents before children, siblings in order),
// skipping inactive objects and canvases that sort on their own. `clip` is the canvas
// area left visible by the RectMasks above the visited object; `alpha` the product of
// the enabled canvas groups from it up to the scene root.
class UITree {
public:
    using Visitor = std::function<void(GameObject& object, const Rect& clip, float alpha)>;
    static void Walk(Canvas& canvas, const Visitor& visit);

private:
    static void WalkObject(GameObject& object, const Rect& clip, float alpha, bool isRoot, const Visitor& visit);
};

} // namespace Engine
