#pragma once

#include "engine/scene/Component.h"
#include "push_notifications/NotificationsScheduler.h"

#include <memory>

namespace TovanePushNotifications {

// Leaves the notifications behind when the player goes and takes them back on return:
// every focus loss schedules them, every focus gain cancels them all (shown ones too),
// and quitting schedules them once more. Lives on the object "PushNotifications", which
// survives scene loads.
class PushNotifications final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "PushNotifications";

    // Keeps the list, initialises the scheduler and cancels whatever an earlier run left.
    void Initialize(NotificationsList allNotifications, std::unique_ptr<NotificationsScheduler> scheduler);
    bool IsInitialized() const { return _notificationsScheduler != nullptr; }
    NotificationsScheduler* Scheduler() const { return _notificationsScheduler.get(); }

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

protected:
    void Update() override;

private:
    NotificationsList _allNotifications;
    std::unique_ptr<NotificationsScheduler> _notificationsScheduler;
};

} // namespace TovanePushNotifications
