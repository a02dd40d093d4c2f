#pragma once

#include "core/effects/NoSpaceAnimPlayer.h"
#include "core/generators/IGeneratorEnergyPolicy.h"
#include "data/items/GeneratorProgress.h"
#include "engine/events/Event.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "services/gameevents/ClaimStatus.h"

#include <memory>

namespace Services {
class GeneratorConfig;
class IAudioService;
class IPersistantProgressService;
class IStaticDataProvider;
class IVibrationService;
class IGameEventsRaiser;
} // namespace Services

namespace Core {

class Board;
class Cell;
class Item;

using Services::ClaimStatus;

// An item that produces the items of its list, one a tap, then waits for its recharge.
class Generator final : public Engine::Component {
public:
    static constexpr const char* InWorkIconName = "InWork";
    static constexpr const char* NeedsResetIconName = "NeedsReset";
    static constexpr const char* TimerStateName = "Timer";
    static constexpr float TimerStateLength = 60;

    // Raised when the tap found no free cell (after the no-space effect) and when energy
    // was short; the energy window that answers the second comes with its own screen.
    Engine::Event<> NoSpaceLeft;
    Engine::Event<> EnergyOut;

    // The services of the current run.
    Generator();

    void Construct(Board& board, const GeneratorProgress& generatorProgress, std::unique_ptr<IGeneratorEnergyPolicy> policy);

    void OnClick();
    void Generate(Cell& cell);
    void RechargeAndSetAsSelected(ClaimStatus claimStatus);
    void Recharge(ClaimStatus claimStatus);
    void StartCheckingLeftTimeIfNeeds();
    void UpdateView();

    int ItemToGenerateIndex() const { return _generatorProgress.CurrentIndex(); }
    bool IsOutOfItems() const;
    double TimeOfLastDischarged() const { return _generatorProgress.TimeOfDischarged(); }
    float TimerValue() const;
    double SecondsPassedFromLastDischarged() const;
    float LeftSecondsToAutoRecharge() const;
    bool IsTickingForAutoRecharge() const;
    bool NeedRecharge() const;
    const GeneratorProgress& Progress() const { return _generatorProgress; }
    const Services::GeneratorConfig& Config() const { return *_generatorConfig; }

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    Item& GetItem() const;
    bool IsSelected() const;
    void Reselect();
    void OnLastInChainGenerated();
    Engine::Routine CheckLeftTimeWhileNeedRecharge();
    double Now() const;
    // A clock set back must not hold the generator for longer than its own timer.
    bool ClampDischargeToNow();

    const Services::IStaticDataProvider& _staticData;
    Services::IPersistantProgressService& _progress;
    Services::IAudioService& _audio;
    NoSpaceAnimPlayer _noSpace;
    Services::IVibrationService& _vibration;
    Services::IGameEventsRaiser& _events;
    Board* _board = nullptr;
    GeneratorProgress _generatorProgress;
    const Services::GeneratorConfig* _generatorConfig = nullptr;
    std::unique_ptr<IGeneratorEnergyPolicy> _generatorEnergyPolicy;
    Engine::RoutineHandle _timerRoutine = 0;
};

} // namespace Core
