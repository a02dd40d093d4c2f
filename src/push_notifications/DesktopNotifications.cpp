/*
 * Holds notices in a map by ID until Update finds them due and passes them to the presenter. A
 * separate set records the IDs the presenter accepted, so that cancelling closes only those.
 * Initialize has to come first: until it has found a working presenter, Send drops what it is
 * given and Update returns at once.
 */
#include "push_notifications/DesktopNotifications.h"

#include "engine/log/Log.h"

#include <cmath>
#include <vector>

namespace TovanePushNotifications {

DesktopNotifications::DesktopNotifications(std::unique_ptr<INotificationPresenter> presenter, std::string iconPath)
    : _presenter(std::move(presenter)), _iconPath(std::move(iconPath)) {}

DesktopNotifications::~DesktopNotifications() {
    if (!_scheduled.empty())
        Engine::Log::Info("notifications: " + std::to_string(_scheduled.size()) +
                          " scheduled notice(s) end with the game; the desktop keeps no schedule");
}

void DesktopNotifications::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _available = _presenter && _presenter->Initialize();
    if (!_available) Engine::Log::Info("notifications: no desktop notification service; notices are not shown");
}

void DesktopNotifications::Send(const DeviceNotification& notification) {
    if (!_available) {
        Engine::Log::Debug("notifications: not shown (no service): " + notification.Title);
        return;
    }
    // Assigning by ID replaces a pending notice with the same ID, so sending it twice leaves one
    // entry.
    _scheduled[notification.ID] = notification;
}

void DesktopNotifications::CancelDisplayed(int id) {
    if (_shown.erase(id) && _presenter) _presenter->Close(id);
}

void DesktopNotifications::CancelAll() {
    _scheduled.clear();
    // Loops over a copy, because CancelDisplayed erases from _shown and would invalidate the
    // loop's iterator.
    for (int id : std::set<int>(_shown)) CancelDisplayed(id);
}

std::map<int, double> DesktopNotifications::ScheduledTimes() const {
    std::map<int, double> times;
    for (const auto& [id, notification] : _scheduled) times[id] = notification.FireTime;
    return times;
}

void DesktopNotifications::Update(double now) {
    if (!_available || _scheduled.empty()) return;
    std::vector<int> done;
    for (auto& [id, notification] : _scheduled) {
        if (notification.FireTime > now) continue;
        // A refused notice is not tried again on the next frame: a single one is dropped below, a
        // repeating one waits for its next time.
        if (_presenter->Show(id, notification.Title, notification.Text, _iconPath)) _shown.insert(id);
        if (notification.RepeatInterval > 0) {
            // Counts the intervals to skip so that the next time is later than now: due at 100
            // every 60, with now at 250, gives floor(2.5) + 1 = 3 and a next time of 280. Exactly
            // on time gives 1.
            double missed = std::floor((now - notification.FireTime) / notification.RepeatInterval) + 1;
            notification.FireTime += missed * notification.RepeatInterval;
        } else {
            done.push_back(id);
        }
    }
    // Erased after the loop, since removing the current element inside it would invalidate the
    // iterator.
    for (int id : done) _scheduled.erase(id);
}

} // namespace TovanePushNotifications
