/*
 * Walks the list and passes on each notification whose MustBeSent holds at that moment; the
 * derived scheduler does the actual scheduling.
 */
#include "push_notifications/NotificationsScheduler.h"

namespace TovanePushNotifications {

void NotificationsScheduler::ScheduleAll() {
    for (const auto& info : _allNotifications) CheckNotificationIsActiveAndSchedule(*info);
}

void NotificationsScheduler::CheckNotificationIsActiveAndSchedule(const NotificationInfo& info) {
    if (info.MustBeSent()) ScheduleNotification(info);
}

} // namespace TovanePushNotifications
