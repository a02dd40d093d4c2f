#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class World;
class GameObject;

// The root of a drawn interface tree. Root canvases cover the whole canvas area; a
// canvas below another one draws with its parent unless it overrides the sorting.
// Order between canvases: sorting layer, then sorting order, then scene order.
class Canvas : public Component {
public:
    // A root object with a canvas stretched over the screen.
    static Canvas& Create(const std::string& name, const std::string& sortingLayer = "Default", int sortingOrder = 0);

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(const std::string& name);
    int SortingOrder = 0;
    bool OverrideSorting = false;

    // Draws on its own: a root canvas or one that overrides the sorting.
    bool IsSortingRoot() const;

    // Every canvas that draws on its own, back to front.
    static std::vector<Canvas*> SortedRoots(const World& world);

protected:
    void Awake() override;

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayer = 1;
};

} // namespace Engine
