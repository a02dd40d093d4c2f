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
    world.ForEachObject([](GameObject& object) {
        // Layout starts at each top-level object carrying a rectangle.
        if (!object.Parent() && object.GetComponent<RectTransform>()) RectTransform::ApplyLayoutRecursive(object);
    });
}

std::vector<RaycastResult> Raycaster::RaycastAll(const World& world, Vector2 point) {
    LayoutAll(world);
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::SortedRoots(world)) {
        UITree::Walk(*canvas, [&](GameObject& object, const Rect& clip, float) {
            if (!clip.Contains(point)) return;
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                if (!graphic->Enabled() || !graphic->RaycastTarget) continue;
                if (!graphic->Rect().ContainsWorldPoint(point)) continue;
                if (!CanvasGroup::BlocksRaycastsOf(object)) continue;
                hits.push_back({&object, graphic, canvas});
                break;
            }
        });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

} // namespace Engine
