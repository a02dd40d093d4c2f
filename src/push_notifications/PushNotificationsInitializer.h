#pragma once

#include "engine/scene/Ref.h"
#include "push_notifications/NotificationsScheduler.h"

#include <functional>
#include <memory>

namespace TovanePushNotifications {

class PushNotifications;

// Sets the notifications up once per run: checks that no two share an ID, then gives
// them to the "PushNotifications" object (found in the scene or made, kept across scene
// loads) with the platform's scheduler.
class PushNotificationsInitializer {
public:
    static constexpr const char* NotificationWithSameIDAlreadyExists = "Notification with same ID already exists!";
    using SchedulerFactory = std::function<std::unique_ptr<NotificationsScheduler>(NotificationsList)>;

    explicit PushNotificationsInitializer(SchedulerFactory makeScheduler) : _makeScheduler(std::move(makeScheduler)) {}

    // Throws std::invalid_argument with the message above on a repeated ID.
    void Initialize(NotificationsList allNotifications);
    bool IsInitialized() const { return _isInitialized; }
    PushNotifications* Pushes() const { return _pushes.Get(); }

private:
    SchedulerFactory _makeScheduler;
    Engine::Ref<PushNotifications> _pushes;
    bool _isInitialized = false;
};

} // namespace TovanePushNotifications
