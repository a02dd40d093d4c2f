#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
} // namespace Engine

namespace UI {

// A survivor's speech bubble: a parchment plate with the speaker's portrait and a line of text.
class SpeechBubble {
public:
    static constexpr float Height = 210;
    static constexpr float FontSize = 38;

    // `topLeft` and `width` on the parent, in reference-canvas units; the line is the text
    // of `key` in the player's language; `portrait` may be empty.
    static Engine::RectTransform& Build(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft, float width,
                                        const std::string& key, const std::string& portrait);
    // A button whose label is the text of `key`.
    static Engine::Button& Button(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                  Engine::Vector2 size, const std::string& key);
};

// The tutorials' pop-in: the scale goes to 0, then after `delay` grows to 1 over 0.2 s.
struct AppearingTransformExtensions {
    static constexpr float Duration = 0.2f;
    static Engine::TweenPtr PlayAppearing(Engine::Transform& transform, float delay, std::function<void()> onComplete = {});
};

} // namespace UI
