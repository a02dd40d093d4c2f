#pragma once

#include <string>

namespace TovanePushNotifications {

// One notification handed to the device.
struct DeviceNotification {
    int ID = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    double FireTime = 0;       // seconds since 1970 of the local wall clock
    double RepeatInterval = 0; // seconds; 0: shown once
    std::string SmallIcon;
    std::string LargeIcon;
};

// The device's scheduler of local notifications.
class IDeviceNotifications {
public:
    virtual ~IDeviceNotifications() = default;

    virtual void Initialize() = 0;
    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                                 int importance) = 0;
    virtual void Send(const DeviceNotification& notification) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAll() = 0;
    // Called every frame: a device without a scheduler of its own shows what fell due.
    virtual void Update(double now) {}
};

} // namespace TovanePushNotifications
