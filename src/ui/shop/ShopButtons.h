#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Shop {

// The shop's buttons: orange, an icon before the label.
class ShopButtons {
public:
    ShopButtons() = delete;
    static Engine::Button& WithIcon(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                    Engine::Vector2 size, const std::string& icon, const std::string& label,
                                    Engine::Text** labelText = nullptr);
};

} // namespace Shop
