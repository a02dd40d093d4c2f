#pragma once

#include "push_notifications/NotificationsScheduler.h"

namespace Engine {
class IClock;
}

namespace TovanePushNotifications {

class IDeviceNotifications;

// The game's notifications on one channel of the device's scheduler.
class DeviceNotificationsScheduler final : public NotificationsScheduler {
public:
    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* ChannelName = "Notifications Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr int ChannelImportance = 4; // high
    static constexpr const char* SmallIcon = "icon_small";
    static constexpr const char* LargeIcon = "icon_large";

    DeviceNotificationsScheduler(NotificationsList allNotifications, IDeviceNotifications& device, const Engine::IClock& clock)
        : NotificationsScheduler(std::move(allNotifications)), _device(device), _clock(clock) {}

    void Initialize() override;
    // Everything of the game on the device, then each listed notification by ID.
    void CancelAll() override;
    // Skipped silently when its time is not later than now.
    void ScheduleNotification(const NotificationInfo& info) override;
    void CancelNotification(const NotificationInfo& info) override;
    void Update() override;

private:
    IDeviceNotifications& _device;
    const Engine::IClock& _clock;
};

} // namespace TovanePushNotifications
