#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"

namespace Engine {

class Graphic;

// A control that can be pressed: tints its target graphic while pressed or disabled.
// It responds only while Interactable and every canvas group above is interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic tinted; the Image on the same object when not set.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* TargetGraphic() const;
    Color NormalTint = Color::White();
    Color PressedTint = Color(0.8f, 0.8f, 0.8f, 1);
    Color DisabledTint = Color(0.6f, 0.6f, 0.6f, 0.4f);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyTint();

    Ref<Graphic> _target;
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine
