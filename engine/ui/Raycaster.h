#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class World;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// The interface objects under a canvas point, front to back. Only graphics with
// RaycastTarget count; groups with BlocksRaycasts off let the point through; masks
// hide what lies outside them.
class Raycaster {
public:
    static std::vector<RaycastResult> RaycastAll(const World& world, Vector2 canvasPoint);
    // Lays out every canvas so rectangles are current.
    static void LayoutAll(const World& world);
};

} // namespace Engine
