/*
 * Hands out a bool event for focus changes, by reference for subscribers.
 */
#pragma once

#include "engine/events/Event.h"

namespace Infrastructure {

struct IApplicationFocus {
    virtual ~IApplicationFocus() = default;
    virtual Engine::Event<bool>& ApplicationFocusChanged() = 0;
};

} // namespace Infrastructure
