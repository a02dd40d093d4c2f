/*
 * Collects the canvases that draw on their own and puts them in back-to-front order. The walk goes
 * down from the root objects, asks each enabled canvas whether it is a sorting root, and the list
 * is then sorted by layer and order. Layer names become indices when they are set, so sorting
 * compares only integers.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"

#include <algorithm>

namespace Engine {

Canvas& Canvas::Create(const std::string& name, const std::string& sortingLayer, int sortingOrder) {
    RectTransform& rect = RectTransform::Create(name);
    rect.Stretch();
    Canvas& canvas = rect.GetGameObject().AddComponent<Canvas>();
    canvas.SetSortingLayer(sortingLayer);
    canvas.SortingOrder = sortingOrder;
    return canvas;
}

void Canvas::Awake() { RectTransform::Of(GetGameObject()); }

void Canvas::SetSortingLayer(const std::string& name) {
    _sortingLayer = SortingLayers::IndexOf(name);
    _sortingLayerName = name;
}

bool Canvas::IsSortingRoot() const {
    if (OverrideSorting) return true;
    // The search starts at the parent so that this canvas cannot count as its own ancestor.
    GameObject* parent = GetGameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

namespace {
// Inactive objects have only inactive children: their subtrees are skipped whole.
void CollectSortingRoots(const GameObject& object, std::vector<Canvas*>& canvases) {
    if (!object.ActiveInHierarchy()) return;
    object.ForEachComponent<Canvas>([&](Canvas& canvas) {
        if (canvas.Enabled() && canvas.IsSortingRoot()) canvases.push_back(&canvas);
    });
    for (auto& child : object.Children()) CollectSortingRoots(*child, canvases);
}
} // namespace

std::vector<Canvas*> Canvas::SortedRoots(const World& world) {
    std::vector<Canvas*> canvases;
    world.ForEachRoot([&](const GameObject& root) { CollectSortingRoots(root, canvases); });
    // Stable: equal keys keep scene order, the later one in front.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        // The layer decides before the order: layer 1 with order 50 still sorts behind layer 2
        // with order 0.
        if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
        return a->SortingOrder < b->SortingOrder;
    });
    return canvases;
}

} // namespace Engine
