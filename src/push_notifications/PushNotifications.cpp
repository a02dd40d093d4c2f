/*
 * Turns focus, quit and frame events into scheduler calls, and ignores them until Initialize has
 * supplied a scheduler.
 */
#include "push_notifications/PushNotifications.h"

namespace TovanePushNotifications {

void PushNotifications::Initialize(NotificationsList allNotifications, std::unique_ptr<NotificationsScheduler> scheduler) {
    _allNotifications = std::move(allNotifications);
    _notificationsScheduler = std::move(scheduler);
    _notificationsScheduler->Initialize();
    _notificationsScheduler->CancelAll();
}

void PushNotifications::OnApplicationFocus(bool hasFocus) {
    if (!IsInitialized()) return;
    if (hasFocus)
        _notificationsScheduler->CancelAll();
    else
        _notificationsScheduler->ScheduleAll();
}

void PushNotifications::Update() {
    if (IsInitialized()) _notificationsScheduler->Update();
}

void PushNotifications::OnApplicationQuit() {
    // Focus loss may already have scheduled the same notices; on the desktop the matching IDs
    // replace them instead of adding duplicates.
    if (IsInitialized()) _notificationsScheduler->ScheduleAll();
}

} // namespace TovanePushNotifications
