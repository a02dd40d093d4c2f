#pragma once

#include "engine/events/Event.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class IClock;
class Text;
} // namespace Engine

namespace Services {
class IResourcesStorageService;
}

namespace UI {

// Refills energy one unit every 120 seconds below 100, also for the time the game was
// closed, and counts the current unit down on screen.
class EnergyTimer final : public Engine::Component {
public:
    static constexpr int TimerValue = 120;
    static constexpr int EnergyRechargeValue = 1;
    static constexpr int EnergyMax = 100;

    // Called once, right after the object is made; the catch-up runs at once.
    void Construct(Services::IResourcesStorageService& resources, const Engine::IClock& clock, Engine::GameObject* timerContainer,
                   Engine::Text* timeLeftText);

    bool IsTicking() const { return _isTicking; }
    std::int64_t TimeNow() const;
    std::int64_t SecondsLeftToAutoRecharge() const;
    // "mm:ss"; the hours of a longer duration are not shown.
    static std::string Format(std::int64_t seconds);

    void CheckCyclesOfflineAndUpdateEnergyValues();
    void OnApplicationFocus(bool hasFocus) override;

private:
    int Energy() const;
    std::int64_t LastTimeEnergyOut() const;
    void CheckAndShowTimerIfNeed();
    void RechargePortion();
    void StartTicking();
    void Stop();
    void OnResourcesChanged();
    Engine::Routine TickInLoop();

    Services::IResourcesStorageService* _resourcesStorage = nullptr;
    const Engine::IClock* _clock = nullptr;
    Engine::GameObject* _timerContainer = nullptr;
    Engine::Text* _timeLeftText = nullptr;
    Engine::Connection _changed;
    Engine::RoutineHandle _routine = 0;
    bool _isTicking = false;
    // Our own balance changes during the catch-up must not start a second credit.
    bool _catchingUp = false;
};

} // namespace UI
