#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace UI {

// A button that does one thing when pressed: the base of the game's action buttons.
// Add it after the Button on the same object; it takes that button when it wakes.
class ActionButton : public Engine::Component {
public:
    Engine::Button* GetButton() const { return _button; }
    // What a press does; also callable directly.
    virtual void Execute() = 0;

protected:
    void Awake() override;
    // After the press is wired.
    virtual void OnAwake() {}

private:
    Engine::Button* _button = nullptr;
};

} // namespace UI
