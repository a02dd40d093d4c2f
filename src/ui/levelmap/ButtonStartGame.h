#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace UI {

// The big start button of the map: enters the current level, or reads "Coming soon..."
// once every level is passed.
class ButtonStartGame final : public Engine::Component {
public:
    // `text` holds a format with "{0}" for the level number.
    void Construct(Engine::Button& button, Engine::Text& text);
    void Execute();
    static bool AllLevelsPassed();

protected:
    void Start() override;

private:
    Engine::Text* _text = nullptr;
};

} // namespace UI
