#pragma once

#include "push_notifications/IDeviceNotifications.h"
#include "push_notifications/INotificationPresenter.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace TovanePushNotifications {

// The desktop's local notifications: the desktop only shows notices, so the schedule is
// kept here and a notice is shown by the presenter on the first frame at or after its
// time, while the game runs in the background. A repeating notice then waits for its next
// time after now (a clock that jumped ahead shows it once, not once per missed day); a
// clock set back just makes it wait longer. What is still scheduled when the game ends
// goes with it. Without a notification service it logs once and does nothing.
class DesktopNotifications final : public IDeviceNotifications {
public:
    // `iconPath`: the picture every notice shows (the desktop has no icons of the game's
    // own); empty: none.
    DesktopNotifications(std::unique_ptr<INotificationPresenter> presenter, std::string iconPath = "");
    ~DesktopNotifications() override;

    void Initialize() override;
    void RegisterChannel(const std::string&, const std::string&, const std::string&, int) override {}
    void Send(const DeviceNotification& notification) override;
    void CancelDisplayed(int id) override;
    void CancelScheduled(int id) override { _scheduled.erase(id); }
    void CancelAll() override;
    void Update(double now) override;

    bool Available() const { return _available; }
    // Seconds of the local clock each scheduled notice waits for, by ID.
    std::map<int, double> ScheduledTimes() const;

    // The presenter of this machine: D-Bus notifications through libnotify when the build
    // has it, otherwise one that reports there is none.
    static std::unique_ptr<INotificationPresenter> SystemPresenter();

private:
    std::unique_ptr<INotificationPresenter> _presenter;
    std::string _iconPath;
    bool _initialized = false;
    bool _available = false;
    std::map<int, DeviceNotification> _scheduled;
    std::set<int> _shown;
};

} // namespace TovanePushNotifications
