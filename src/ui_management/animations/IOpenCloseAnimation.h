#pragma once

#include <functional>

namespace TovaneUIManagement {

// How a window comes and goes; the windows service times the backdrop by the durations.
class IOpenCloseAnimation {
public:
    virtual ~IOpenCloseAnimation() = default;
    virtual void AnimateOpen(std::function<void()> onComplete) = 0;
    virtual void AnimateClose(std::function<void()> onComplete) = 0;
    virtual float OpenDuration() const = 0;
    virtual float CloseDuration() const = 0;
};

} // namespace TovaneUIManagement
