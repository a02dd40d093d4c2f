#pragma once

#include <limits>
#include <string>

namespace Services {
class IPersistantProgressService;
}

namespace TovanePushNotifications {

// One local notification the game may leave behind when the player goes: when it should
// show and whether it should be sent at all. Times are seconds since 1970 of the local
// wall clock, as every stored moment of the game.
class NotificationInfo {
public:
    // The smallest moment: a notification at this time is never scheduled.
    static constexpr double Never = std::numeric_limits<double>::lowest();

    explicit NotificationInfo(const Services::IPersistantProgressService& progress) : _progress(progress) {}
    virtual ~NotificationInfo() = default;

    // Unique within the list; also the device's notification ID.
    virtual int ID() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Body() const = 0;
    virtual bool Repeats() const = 0;
    // Seconds between showings of a repeating notification.
    virtual double RepeatIntervalAndroidOnly() const = 0;
    virtual bool MustBeSent() const = 0;
    virtual double GetNextPushTime() const = 0;

    // The player's notifications setting.
    bool IsTurnedOnByUser() const;

protected:
    const Services::IPersistantProgressService& _progress;
};

} // namespace TovanePushNotifications
