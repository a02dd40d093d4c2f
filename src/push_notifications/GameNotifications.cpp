/*
 * Supplies the texts and times of the daily reminder and the full-energy notice. Texts are looked
 * up by key at each call; times come from the clock and, for energy, from the player's progress as
 * well. The time arithmetic sits in functions that take now as an argument, so their results
 * depend on their inputs alone.
 */
#include "push_notifications/GameNotifications.h"

#include "data/progress/ProgressResources.h"
#include "engine/device/IClock.h"
#include "localization/ILocalizationService.h"
#include "localization/TextKeys.h"
#include "services/progress/IPersistantProgressService.h"

#include <algorithm>
#include <cmath>

namespace TovanePushNotifications {

using LocalizeService::TextKeys;

double LocalizedNotification::Now() const { return _clock.Now(); }

std::string LocalizedNotification::Text(const char* key) const { return _texts.GetTextByKey(key); }

std::string Exit24HoursNotification::Title() const { return Text(TextKeys::PushTitleDaily); }
std::string Exit24HoursNotification::Body() const { return Text(TextKeys::PushMessageDaily); }

double Exit24HoursNotification::NextPushTime(double now) {
    double today = std::floor(now / Day) * Day;
    double time = today + Day + ShowAtSecondsOfDay;
    // At 09:00 tomorrow's 10:00 is 25 hours away and is kept; at 15:00 it is only 19 hours away,
    // so the day after is used, 43 hours ahead. At exactly 10:00 the gap is 24 hours and is kept.
    if (time - now < Day) time += Day;
    return time;
}

std::string FullEnergyNotification::Title() const { return Text(TextKeys::PushTitleFullEnergy); }
std::string FullEnergyNotification::Body() const { return Text(TextKeys::PushMessageFullEnergy); }

bool FullEnergyNotification::MustBeSent() const {
    return IsTurnedOnByUser() && _progress.GetProgress<Data::ProgressResources>().Energy < EnergyMax;
}

long long FullEnergyNotification::SecondsToFull(int energy, long long lastTimeEnergyOut, long long now) {
    long long portion = 0;
    // Compared before subtracting, so that no saved value can overflow.
    if (lastTimeEnergyOut != 0 && lastTimeEnergyOut > now - SecondsPerUnit)
        portion = lastTimeEnergyOut > now ? SecondsPerUnit : lastTimeEnergyOut + SecondsPerUnit - now;
    if (energy >= EnergyMax) return 0;
    // The unit under way is already in portion, hence EnergyMax - 1: energy 97 with a unit started
    // 50 seconds ago gives 70 + 2 * 120 = 310. Negative energy counts as 0.
    return portion + static_cast<long long>(EnergyMax - 1 - std::max(energy, 0)) * SecondsPerUnit;
}

double FullEnergyNotification::GetNextPushTime() const {
    const auto& resources = _progress.GetProgress<Data::ProgressResources>();
    auto now = static_cast<long long>(std::trunc(Now()));
    long long seconds = SecondsToFull(resources.Energy, resources.LastTimeEnergyOut, now);
    // Zero means full energy, or 99 with nothing left to wait on the last unit; Never then makes
    // the scheduler skip the notice.
    if (seconds == 0) return Never;
    return static_cast<double>(now + seconds);
}

} // namespace TovanePushNotifications
