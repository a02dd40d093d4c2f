/*
 * Passes the arguments of each raise call unchanged to the matching event inherited from the
 * interface. Listeners can therefore subscribe through the interface alone, and a raise returns
 * after its Invoke.
 */
#pragma once

#include "services/gameevents/IGameEventsRaiser.h"

namespace Services {

// Keeps nothing but its subscribers.
class GameEventsRaiser final : public IGameEventsRaiser {
public:
    void RaiseLevelComplete(int justCompletedLevel) override { LevelCompleted.Invoke(justCompletedLevel); }
    void RaiseTutorialStepCompleted(TutorialStep step) override { TutorialStepCompleted.Invoke(step); }
    void RaiseTaskCompleted(const TaskConfig* config) override { TaskCompleted.Invoke(config); }
    void RaiseLevelExpIncreased(int currentLevelExp) override { LevelExpIncreased.Invoke(currentLevelExp); }
    // Payment comes first and the ID second, the reverse of RaiseBuy. Handlers receive a reference
    // to the caller's string, so one that keeps the ID needs its own copy.
    void RaiseRechargeGenerator(ClaimStatus claimStatus, const std::string& id) override {
        RechargedGenerator.Invoke(claimStatus, id);
    }
    void RaiseBuyEnergy(ClaimStatus claimStatus) override { EnergyBought.Invoke(claimStatus); }
    void RaiseBuy(const std::string& id, ClaimStatus claimStatus) override { Bought.Invoke(id, claimStatus); }
    void RaiseLevelStarted(int level) override { LevelStarted.Invoke(level); }
};

} // namespace Services
