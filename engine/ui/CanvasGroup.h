#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class GameObject;

// Sets the opacity of everything below it and whether it takes pointer input.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    // Buttons and toggles below respond only while every group above them is interactable.
    bool Interactable = true;
    // False: pointer input passes through this subtree to what lies behind.
    bool BlocksRaycasts = true;

    // Product of the alphas of every enabled group from `object` up.
    static float AlphaOf(const GameObject& object);
    static bool InteractableOf(const GameObject& object);
    static bool BlocksRaycastsOf(const GameObject& object);
};

} // namespace Engine
