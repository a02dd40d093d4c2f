/*
 * Credits energy for the time passed since a stored moment, then runs an on-screen countdown to
 * the next unit. Construct and every return of focus do the catch-up, which ends in
 * CheckAndShowTimerIfNeed; that stops the timer, starts the countdown, or credits a due unit and
 * looks again. _catchingUp mutes the class's own balance changes, and _isTicking keeps outside
 * changes from starting a second countdown.
 */
#include "ui/hud/EnergyTimer.h"

#include "engine/device/IClock.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace UI {

void EnergyTimer::Construct(Services::IResourcesStorageService& resources, const Engine::IClock& clock,
                            Engine::GameObject* timerContainer, Engine::Text* timeLeftText) {
    _resourcesStorage = &resources;
    _clock = &clock;
    _timerContainer = timerContainer;
    _timeLeftText = timeLeftText;
    // The catch-up first: listening before it would credit one unit too many.
    CheckCyclesOfflineAndUpdateEnergyValues();
    _changed = _resourcesStorage->Changed.Subscribe([this] { OnResourcesChanged(); });
}

int EnergyTimer::Energy() const { return _resourcesStorage->Value<Services::EnergyProgress>(); }

std::int64_t EnergyTimer::LastTimeEnergyOut() const {
    return _resourcesStorage->GetResource<Services::EnergyProgress>().LastTimeEnergyOut();
}

std::int64_t EnergyTimer::TimeNow() const { return static_cast<std::int64_t>(std::trunc(_clock->Now())); }

// Moment 1000 and now 1045 leave 75. Zero or less means a unit is due, and a stored 0 counts as
// due at once.
std::int64_t EnergyTimer::SecondsLeftToAutoRecharge() const {
    std::int64_t last = LastTimeEnergyOut();
    std::int64_t now = TimeNow();
    if (last == 0) return 0;
    // Differences only, so that no moment near the ends of the range overflows.
    if (last < 0 || last > now) return TimerValue;
    return TimerValue - (now - last);
}

// 75 gives "01:15"; 3725 gives "02:05", as the minutes wrap at 60.
std::string EnergyTimer::Format(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

void EnergyTimer::CheckCyclesOfflineAndUpdateEnergyValues() {
    _catchingUp = true;
    int energy = Energy();
    if (energy < EnergyMax) {
        std::int64_t last = LastTimeEnergyOut();
        std::int64_t now = TimeNow();
        if (last > now || last < 0) {
            // The clock went back (or the moment is nonsense): credit nothing and count a
            // fresh unit from now, never longer.
            Engine::Log::Debug("energy: clock went back " + std::to_string(last - now) + " s; the timer restarts");
            _resourcesStorage->SetLastTimeEnergyIsOut(now);
        } else {
            // Whole units only, and no more than are missing. Energy 50, moment 1000 and now 1500
            // give 500 / 120 = 4 units.
            std::int64_t cycles = std::clamp<std::int64_t>((now - last) / TimerValue, 0, EnergyMax - energy);
            _resourcesStorage->AddValue<Services::EnergyProgress>(static_cast<int>(cycles));
            // Moves on by the credited units, not to now, so the started unit keeps its progress:
            // 1000 + 480 = 1480, which leaves 100 seconds.
            _resourcesStorage->SetLastTimeEnergyIsOut(last + cycles * TimerValue);
        }
    }
    _catchingUp = false;
    CheckAndShowTimerIfNeed();
}

void EnergyTimer::CheckAndShowTimerIfNeed() {
    while (true) {
        if (Energy() >= EnergyMax) {
            Stop();
            return;
        }
        if (SecondsLeftToAutoRecharge() > 0) {
            StartTicking();
            return;
        }
        // Sets the moment to now, so the next pass finds a full balance or a fresh 120 seconds and
        // returns.
        RechargePortion();
    }
}

void EnergyTimer::RechargePortion() {
    _catchingUp = true;
    // The moment first, so whoever reacts to the new balance already sees the new countdown.
    _resourcesStorage->SetLastTimeEnergyIsOut(TimeNow());
    _resourcesStorage->AddValue<Services::EnergyProgress>(EnergyRechargeValue);
    _catchingUp = false;
}

void EnergyTimer::StartTicking() {
    if (_timerContainer) _timerContainer->SetActive(true);
    if (_routine) StopRoutine(_routine);
    _routine = 0;
    _isTicking = true;
    _routine = StartRoutine(TickInLoop());
}

Engine::Routine EnergyTimer::TickInLoop() {
    _isTicking = true;
    // Counts its own copy; the clock is read again only when the countdown restarts.
    std::int64_t seconds = std::min<std::int64_t>(SecondsLeftToAutoRecharge(), TimerValue);
    while (true) {
        if (_timeLeftText) _timeLeftText->SetText(Format(seconds));
        if (seconds <= 0) break;
        co_await Engine::WaitForSeconds{1.0};
        --seconds;
    }
    _isTicking = false;
    // Cleared before the check below, or StartTicking would stop the very routine that is running
    // this code.
    _routine = 0;
    RechargePortion();
    CheckAndShowTimerIfNeed();
}

void EnergyTimer::Stop() {
    if (_routine) StopRoutine(_routine);
    _routine = 0;
    if (_timerContainer) _timerContainer->SetActive(false);
    _isTicking = false;
}

void EnergyTimer::OnResourcesChanged() {
    if (_catchingUp) return;
    if (Energy() >= EnergyMax) {
        Stop();
        return;
    }
    if (!_isTicking) CheckAndShowTimerIfNeed();
}

void EnergyTimer::OnApplicationFocus(bool hasFocus) {
    // A running countdown is replaced by one worked out from the clock; the null check covers
    // focus events before Construct.
    if (hasFocus && _resourcesStorage) CheckCyclesOfflineAndUpdateEnergyValues();
}

} // namespace UI
