#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace UI {

// The root canvas of a full-screen screen and its backdrop.
class ScreenBackground {
public:
    static Engine::GameObject& CreateScreenRoot(const std::string& name, Engine::GameObject* parent);
    // Slate green with a soft vignette, or the given picture.
    static void AddDusk(Engine::GameObject& root, const std::string& picture);
};

} // namespace UI
