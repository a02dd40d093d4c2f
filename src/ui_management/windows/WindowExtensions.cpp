/*
 * Reads animation lengths for callers that may have no window; the window is tested first, so
 * Animation is not called on null.
 */
#include "ui_management/windows/WindowExtensions.h"

#include "ui_management/windows/BaseWindow.h"

namespace TovaneUIManagement {

float WindowExtensions::OpenDuration(const BaseWindow* window) {
    return window && window->Animation() ? window->Animation()->OpenDuration() : 0;
}

float WindowExtensions::CloseDuration(const BaseWindow* window) {
    return window && window->Animation() ? window->Animation()->CloseDuration() : 0;
}

} // namespace TovaneUIManagement
