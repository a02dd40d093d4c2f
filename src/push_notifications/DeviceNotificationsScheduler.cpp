/*
 * Translates each NotificationInfo into a DeviceNotification and sends it to the device if its
 * time is still ahead on the clock. Initialize registers the channel that every notice sent later
 * names. Update passes on the current time, which a device without a schedule of its own needs to
 * show what is due.
 */
#include "push_notifications/DeviceNotificationsScheduler.h"

#include "engine/device/IClock.h"
#include "push_notifications/IDeviceNotifications.h"

namespace TovanePushNotifications {

void DeviceNotificationsScheduler::Initialize() {
    _device.Initialize();
    _device.RegisterChannel(ChannelId, ChannelName, ChannelDescription, ChannelImportance);
}

void DeviceNotificationsScheduler::CancelAll() {
    _device.CancelAll();
    for (const auto& info : _allNotifications) CancelNotification(*info);
}

void DeviceNotificationsScheduler::ScheduleNotification(const NotificationInfo& info) {
    double time = info.GetNextPushTime();
    // Written as a negation so that a NaN time is skipped too; Never, the lowest double, also
    // stops here.
    if (!(time > _clock.Now())) return;
    DeviceNotification notification;
    notification.ID = info.ID();
    notification.Channel = ChannelId;
    notification.Title = info.Title();
    notification.Text = info.Body();
    notification.FireTime = time;
    // Both checks matter: FullEnergyNotification reports an interval of a day but does not repeat,
    // so its RepeatInterval must stay 0.
    if (info.Repeats() && info.RepeatIntervalAndroidOnly() > 0) notification.RepeatInterval = info.RepeatIntervalAndroidOnly();
    notification.SmallIcon = SmallIcon;
    notification.LargeIcon = LargeIcon;
    _device.Send(notification);
}

void DeviceNotificationsScheduler::CancelNotification(const NotificationInfo& info) {
    _device.CancelDisplayed(info.ID());
    _device.CancelScheduled(info.ID());
}

void DeviceNotificationsScheduler::Update() { _device.Update(_clock.Now()); }

} // namespace TovanePushNotifications
