#pragma once

#include <string>

namespace TovanePushNotifications {

// Puts a notice on the desktop at once (the desktop has no scheduler of its own).
class INotificationPresenter {
public:
    virtual ~INotificationPresenter() = default;
    // False when there is nothing to show notices with (no notification service).
    virtual bool Initialize() = 0;
    virtual bool Show(int id, const std::string& title, const std::string& text, const std::string& iconPath) = 0;
    virtual void Close(int id) = 0;
};

} // namespace TovanePushNotifications
