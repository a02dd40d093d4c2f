#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Toggle;
} // namespace Engine

namespace UI {

// Shows a toggle's state: once when it wakes and again on every change. Added after the
// settings toggle on the same object, so it wakes on the saved state.
class ToggleGraphicSwitcher : public Engine::Component {
public:
    virtual void SetGraphic() = 0;

protected:
    void Awake() override;
    bool ToggleIsOn() const;

private:
    Engine::Toggle* _toggle = nullptr;
};

// One object shown exactly while on, another exactly while off (a knob on the left or the
// right, so the state reads by shape, not by colour alone).
class ToggleGraphic final : public ToggleGraphicSwitcher {
public:
    ToggleGraphic(Engine::GameObject& onGraphic, Engine::GameObject& offGraphic)
        : _onGraphic(&onGraphic), _offGraphic(&offGraphic) {}
    void SetGraphic() override;

private:
    Engine::Ref<Engine::GameObject> _onGraphic;
    Engine::Ref<Engine::GameObject> _offGraphic;
};

// Full opacity while on, half while off.
class ToggleGraphicAlpha final : public ToggleGraphicSwitcher {
public:
    static constexpr float OffAlpha = 0.5f;

    explicit ToggleGraphicAlpha(Engine::CanvasGroup& canvasGroup) : _canvasGroup(&canvasGroup) {}
    void SetGraphic() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace UI
