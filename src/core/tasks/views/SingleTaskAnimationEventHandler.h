#pragma once

#include "engine/anim/Animator.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Core {

// Sits next to a counter's animator; its clips call HandleUpdateLowerText where the
// shown number should change.
class SingleTaskAnimationEventHandler final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* UpdateLowerTextEvent = "HandleUpdateLowerText";

    Engine::Event<> NeedTextUpdate;

    void HandleUpdateLowerText() { NeedTextUpdate.Invoke(); }
    void OnAnimationEvent(const std::string& name) override {
        if (name == UpdateLowerTextEvent) HandleUpdateLowerText();
    }
};

} // namespace Core
