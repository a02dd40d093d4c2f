#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace ActionButtons {

// A button that does one thing when pressed. It takes the button control on its own
// object when it wakes; the press handler goes with this component.
class ActionButton : public Engine::Component {
public:
    // What a press does.
    virtual void Execute() = 0;

    Engine::Button* GetButton() const { return _button; }

protected:
    void Awake() override;
    // After the press is wired.
    virtual void OnAwake() {}

private:
    Engine::Button* _button = nullptr;
};

} // namespace ActionButtons
