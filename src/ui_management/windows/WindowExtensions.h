#pragma once

namespace TovaneUIManagement {

class BaseWindow;

class WindowExtensions {
public:
    // 0 for a window without animation (or none at all).
    static float OpenDuration(const BaseWindow* window);
    static float CloseDuration(const BaseWindow* window);
};

} // namespace TovaneUIManagement
