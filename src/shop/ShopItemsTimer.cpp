#include "shop/ShopItemsTimer.h"

#include "engine/device/IClock.h"
#include "engine/ui/Text.h"
#include "shop/ItemsForSellMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Shop {

void ShopItemsTimer::Construct(const Engine::IClock& clock, Engine::Text& timeLeftText) {
    _clock = &clock;
    _timeLeftText = &timeLeftText;
}

std::string ShopItemsTimer::TimeLeftText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buffer[32];
    if (seconds >= 3600)
        std::snprintf(buffer, sizeof buffer, "%lldh %02lldm", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60));
    else
        std::snprintf(buffer, sizeof buffer, "%lldm %02llds", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return buffer;
}

void ShopItemsTimer::StartTickToNewDate() {
    if (!_clock) return;
    StopAllRoutines();
    StartRoutine(Tick());
}

Engine::Routine ShopItemsTimer::Tick() {
    for (;;) {
        // Never the midnight just counted down to, should the clock lag the count.
        double now = std::max(_clock->Now(), static_cast<double>(_targetDateTime));
        _targetDateTime = ItemsForSellMediator::StartOfDay(now) + ItemsForSellMediator::SecondsPerDay;
        _secondsLeft = _targetDateTime - static_cast<std::int64_t>(std::floor(now));
        for (;;) {
            if (_timeLeftText) _timeLeftText->SetText(TimeLeftText(_secondsLeft));
            if (_secondsLeft <= 0) break;
            co_await Engine::WaitForSeconds{1};
            --_secondsLeft;
        }
        TimeReached.Invoke();
    }
}

} // namespace Shop
