#pragma once

#include "push_notifications/NotificationInfo.h"

#include <memory>
#include <vector>

namespace TovanePushNotifications {

using NotificationsList = std::vector<std::shared_ptr<NotificationInfo>>;

// Hands the game's notifications to a platform's scheduler.
class NotificationsScheduler {
public:
    explicit NotificationsScheduler(NotificationsList allNotifications) : _allNotifications(std::move(allNotifications)) {}
    virtual ~NotificationsScheduler() = default;

    virtual void Initialize() = 0;
    virtual void CancelAll() {}
    virtual void ScheduleNotification(const NotificationInfo& info) = 0;
    virtual void CancelNotification(const NotificationInfo& info) = 0;
    // Every frame (a device that shows due notices itself).
    virtual void Update() {}

    // Each notification in list order that must be sent.
    void ScheduleAll();
    void CheckNotificationIsActiveAndSchedule(const NotificationInfo& info);

protected:
    NotificationsList _allNotifications;
};

} // namespace TovanePushNotifications
