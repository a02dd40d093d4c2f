#include "engine/ui/Raycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITree.h"

#include <algorithm>

namespace Engine {

void Raycaster::LayoutAll(const World& world) {
    // Layout starts at each top-level object carrying a rectangle.
    world.ForEachRoot([](GameObject& root) {
        if (root.GetComponent<RectTransform>()) RectTransform::ApplyLayoutRecursive(root);
    });
}

std::vector<RaycastResult> Raycaster::RaycastAll(const World& world, Vector2 point) {
    LayoutAll(world);
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::SortedRoots(world)) {
        UITree::Walk(*canvas, [&](GameObject& object, const Rect& clip, float) {
            if (!clip.Contains(point)) return;
            // The first graphic of the object that takes the point.
            bool hit = false;
            object.ForEachComponent<Graphic>([&](Graphic& graphic) {
                if (hit || !graphic.Enabled() || !graphic.RaycastTarget) return;
                if (!graphic.Rect().ContainsWorldPoint(point)) return;
                if (!CanvasGroup::BlocksRaycastsOf(object)) return;
                hits.push_back({&object, &graphic, canvas});
                hit = true;
            });
        });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

} // namespace Engine
