#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises Clicked when tapped while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> Clicked;

    void OnPointerClick(PointerEventData& data) override;
    // Raises Clicked as a tap would (when interactable).
    void Press();
};

} // namespace Engine
