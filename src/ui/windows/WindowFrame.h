#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

namespace UI {

// The look every game window shares: a full-screen root (what the open and close
// animations move) holding a centred parchment panel with a title bar, a close button
// at the top right when the player may close the window, and an empty "Content" area.
class WindowFrame {
public:
    static constexpr float TitleBarHeight = 112;
    static constexpr float CloseButtonSize = 112;
    // Scripts tap it by this name.
    static constexpr const char* CloseButtonName = "window-close";

    struct Parts {
        Engine::GameObject* Root = nullptr;
        Engine::RectTransform* Panel = nullptr;
        Engine::Text* Title = nullptr;
        Engine::RectTransform* Content = nullptr;
        Engine::Button* CloseButton = nullptr;
    };

    // `parent` is the windows root the factory instantiates into (or none in tools).
    static Parts Build(const std::string& name, Engine::GameObject* parent, const std::string& title, Engine::Vector2 panelSize,
                       bool closable);
};

} // namespace UI
