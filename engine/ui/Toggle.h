#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class GameObject;

// An on/off switch: a tap flips it; the check mark object is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises ValueChanged only when the value changes and `notify` is set.
    void SetIsOn(bool isOn, bool notify = true);
    void SetCheckMark(GameObject* checkMark);

    Event<bool> ValueChanged;

    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowState();

    Ref<GameObject> _checkMark;
    bool _isOn = false;
};

} // namespace Engine
