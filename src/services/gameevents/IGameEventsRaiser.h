#pragma once

#include "engine/events/Event.h"
#include "infrastructure/registry/IService.h"
#include "services/gameevents/ClaimStatus.h"
#include "services/gameevents/TutorialStep.h"

#include <string>

namespace Services {

class TaskConfig;

// Gameplay announces its domain events here without knowing who listens. Each raise
// calls the subscribers of its event at once, in subscription order; an event raised
// while nobody listens is lost.
class IGameEventsRaiser : public Infrastructure::IService {
public:
    // The game level just completed.
    Engine::Event<int> LevelCompleted;
    Engine::Event<int> LevelStarted;
    Engine::Event<TutorialStep> TutorialStepCompleted;
    // The row of the claimed order; nullptr for an order without a row.
    Engine::Event<const TaskConfig*> TaskCompleted;
    // The new player level.
    Engine::Event<int> LevelExpIncreased;
    // How it was paid and the generator's item ID.
    Engine::Event<ClaimStatus, const std::string&> RechargedGenerator;
    Engine::Event<ClaimStatus> EnergyBought;
    // An offer, shop item or product ID and how it was paid.
    Engine::Event<const std::string&, ClaimStatus> Bought;

    virtual void RaiseLevelComplete(int justCompletedLevel) = 0;
    virtual void RaiseTutorialStepCompleted(TutorialStep step) = 0;
    virtual void RaiseTaskCompleted(const TaskConfig* config) = 0;
    virtual void RaiseLevelExpIncreased(int currentLevelExp) = 0;
    virtual void RaiseRechargeGenerator(ClaimStatus claimStatus, const std::string& id) = 0;
    virtual void RaiseBuyEnergy(ClaimStatus claimStatus) = 0;
    virtual void RaiseBuy(const std::string& id, ClaimStatus claimStatus) = 0;
    virtual void RaiseLevelStarted(int level) = 0;
};

} // namespace Services
