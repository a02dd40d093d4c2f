#pragma once

#include "engine/events/Event.h"
#include "services/analytics/AnalyticsParameter.h"
#include "services/analytics/IAnalyticsEventsListener.h"
#include "services/gameevents/ClaimStatus.h"
#include "services/gameevents/TutorialStep.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Data {
class AllTasksProgress;
}

namespace Services {

class IAnalyticsSender;
class IGameEventsRaiser;
class IGameTimeService;
class IPersistantProgressService;
class IStaticDataProvider;
class GameAnalyticsService;
class TaskConfig;

// Each game event becomes one analytics event with named text parameters; level starts,
// level completions and order numbers also go to the game-level service.
class AnalyticsEventsListener final : public IAnalyticsEventsListener {
public:
    // The order progress of the level being played (the core's shared progress). The
    // listener is below the core, so the start-up hands it over.
    using OrdersProgressSource = std::function<std::shared_ptr<const Data::AllTasksProgress>()>;

    // Collection name of the orders in the game-level service.
    static constexpr const char* TaskCollection = "task";

    AnalyticsEventsListener(IGameEventsRaiser& events, const IGameTimeService& gameTime, std::unique_ptr<IAnalyticsSender> sender,
                            const IPersistantProgressService& progress, const IStaticDataProvider& staticData,
                            GameAnalyticsService& gameAnalytics, OrdersProgressSource ordersProgress);
    ~AnalyticsEventsListener() override;

    void Initialize() override;
    void Dispose() override;

    static const char* ClaimStatusName(ClaimStatus status);
    static const char* TutorialStepName(TutorialStep step);

private:
    void OnLevelCompleted(int level);
    void OnLevelStarted(int level);
    void OnTutorialStepCompleted(TutorialStep step);
    void OnTaskCompleted(const TaskConfig* task);
    void OnLevelExpIncreased(int playerLevel);
    void OnRechargedGenerator(ClaimStatus status, const std::string& id);
    void OnEnergyBought(ClaimStatus status);
    void OnBought(const std::string& id, ClaimStatus status);

    AnalyticsParameter LevelParameter(int level) const;
    AnalyticsParameter CurrentLevelParameter() const;
    AnalyticsParameter PlayerLevelParameter() const;
    AnalyticsParameter PlayTimeParameter() const;
    static AnalyticsParameter StatusParameter(ClaimStatus status);

    IGameEventsRaiser& _events;
    const IGameTimeService& _gameTime;
    std::unique_ptr<IAnalyticsSender> _sender;
    const IPersistantProgressService& _progress;
    const IStaticDataProvider& _staticData;
    GameAnalyticsService& _gameAnalytics;
    OrdersProgressSource _ordersProgress;
    std::shared_ptr<const Data::AllTasksProgress> _allTasksProgress;
    std::vector<Engine::Connection> _subscriptions;
};

} // namespace Services
