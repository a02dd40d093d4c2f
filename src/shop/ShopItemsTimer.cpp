/*
 * Counts down to the next day boundary and starts again once it is reached. StartTickToNewDate
 * launches Tick, which puts the remaining seconds through TimeLeft into the label and raises
 * TimeReached at zero. Construct has to come first, since without a clock the start does nothing.
 */
#include "shop/ShopItemsTimer.h"

#include "engine/device/IClock.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "shop/ItemsForSellMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Shop {

void ShopItemsTimer::Construct(const Engine::IClock& clock, Engine::Text& timeLeftText) {
    _clock = &clock;
    _timeLeftText = &timeLeftText;
}

// Negative input counts as zero. 3600 gives "1" and "00" under the hours key, while 3599 gives
// "59" and "59" under the minutes key.
ShopItemsTimer::TimeLeftKey ShopItemsTimer::TimeLeft(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    auto twoDigits = [](std::int64_t value) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
        return std::string(buffer);
    };
    if (seconds >= 3600)
        return {LocalizeService::TextKeys::TimeHoursMinutes, {std::to_string(seconds / 3600), twoDigits(seconds / 60 % 60)}};
    return {LocalizeService::TextKeys::TimeMinutesSeconds, {std::to_string(seconds / 60), twoDigits(seconds % 60)}};
}

void ShopItemsTimer::StartTickToNewDate() {
    if (!_clock) return;
    // A second routine would decrement the same _secondsLeft and double the pace.
    StopAllRoutines();
    StartRoutine(Tick());
}

Engine::Routine ShopItemsTimer::Tick() {
    for (;;) {
        // Never the midnight just counted down to, should the clock lag the count.
        double now = std::max(_clock->Now(), static_cast<double>(_targetDateTime));
        _targetDateTime = ItemsForSellMediator::StartOfDay(now) + ItemsForSellMediator::SecondsPerDay;
        // Flooring rounds the wait up: half a second before the target still counts as 1.
        _secondsLeft = _targetDateTime - static_cast<std::int64_t>(std::floor(now));
        for (;;) {
            if (_timeLeftText) {
                TimeLeftKey shown = TimeLeft(_secondsLeft);
                LocalizeService::UILocalization::Set(*_timeLeftText, shown.Key, std::move(shown.Arguments));
            }
            if (_secondsLeft <= 0) break;
            co_await Engine::WaitForSeconds{1};
            --_secondsLeft;
        }
        TimeReached.Invoke();
    }
}

} // namespace Shop
