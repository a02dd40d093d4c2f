#pragma once

#include "push_notifications/NotificationInfo.h"

namespace Engine {
class IClock;
}
namespace LocalizeService {
class ILocalizationService;
}

namespace TovanePushNotifications {

// Texts of a notification, read from the player's language when it is scheduled.
class LocalizedNotification : public NotificationInfo {
public:
    LocalizedNotification(const Services::IPersistantProgressService& progress, const Engine::IClock& clock,
                          const LocalizeService::ILocalizationService& texts)
        : NotificationInfo(progress), _clock(clock), _texts(texts) {}

protected:
    double Now() const;
    std::string Text(const char* key) const;

    const Engine::IClock& _clock;
    const LocalizeService::ILocalizationService& _texts;
};

// The daily call back: the first 10:00 at least 24 hours from now, then every day.
class Exit24HoursNotification final : public LocalizedNotification {
public:
    static constexpr int NotificationID = 1;
    static constexpr double Day = 24.0 * 3600.0;
    static constexpr double ShowAtSecondsOfDay = 10.0 * 3600.0;

    using LocalizedNotification::LocalizedNotification;

    int ID() const override { return NotificationID; }
    std::string Title() const override;
    std::string Body() const override;
    bool Repeats() const override { return true; }
    double RepeatIntervalAndroidOnly() const override { return Day; }
    bool MustBeSent() const override { return IsTurnedOnByUser(); }
    double GetNextPushTime() const override { return NextPushTime(Now()); }

    static double NextPushTime(double now);
};

// Energy full again: once, at the moment the regeneration reaches 100.
class FullEnergyNotification final : public LocalizedNotification {
public:
    static constexpr int NotificationID = 2;
    static constexpr int EnergyMax = 100;
    static constexpr long long SecondsPerUnit = 120;

    using LocalizedNotification::LocalizedNotification;

    int ID() const override { return NotificationID; }
    std::string Title() const override;
    std::string Body() const override;
    bool Repeats() const override { return false; }
    double RepeatIntervalAndroidOnly() const override { return Exit24HoursNotification::Day; }
    bool MustBeSent() const override;
    double GetNextPushTime() const override;

    // Seconds until energy is full from `energy` with the current unit started at
    // `lastTimeEnergyOut` (0: none under way). A unit that started in the future (the
    // clock went back) counts as starting now, as the energy timer restarts it; one that
    // is overdue counts nothing more. 0 at full energy.
    static long long SecondsToFull(int energy, long long lastTimeEnergyOut, long long now);
};

} // namespace TovanePushNotifications
