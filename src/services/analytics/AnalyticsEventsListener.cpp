/*
 * Subscribes to the game's events and turns them into reports for _sender, records for
 * _gameAnalytics, or both. The handlers read the stored level, player level and play time when the
 * event arrives, so a report shows whatever the raiser has already updated by then. Nothing is
 * reported before Initialize or after Dispose, because the connections in _subscriptions are the
 * only way in. _allTasksProgress links two handlers: a level start refreshes it, and a task
 * completion reads it to number the order.
 */
#include "services/analytics/AnalyticsEventsListener.h"

#include "data/progress/AllTasksProgress.h"
#include "data/progress/GameStateProgress.h"
#include "data/progress/ProgressLevelUp.h"
#include "services/analytics/FirebaseEventNames.h"
#include "services/analytics/GameAnalyticsService.h"
#include "services/analytics/IAnalyticsSender.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/gametime/IGameTimeService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/TaskConfig.h"
#include "services/staticdata/tables/TasksDB.h"

namespace Services {

using Names = FirebaseParameterNames;

AnalyticsEventsListener::AnalyticsEventsListener(IGameEventsRaiser& events, const IGameTimeService& gameTime,
                                                 std::unique_ptr<IAnalyticsSender> sender,
                                                 const IPersistantProgressService& progress,
                                                 const IStaticDataProvider& staticData, GameAnalyticsService& gameAnalytics,
                                                 OrdersProgressSource ordersProgress)
    : _events(events), _gameTime(gameTime), _sender(std::move(sender)), _progress(progress), _staticData(staticData),
      _gameAnalytics(gameAnalytics), _ordersProgress(std::move(ordersProgress)) {}

// Defined here because the unique_ptr needs the full IAnalyticsSender type to delete it, and the
// header only declares that class.
AnalyticsEventsListener::~AnalyticsEventsListener() = default;

void AnalyticsEventsListener::Initialize() {
    // Dropping the connections of an earlier call first keeps a repeated Initialize from reporting
    // each event twice.
    _subscriptions.clear();
    // The handlers capture this, so no connection may outlive the listener. _subscriptions is the
    // last member and is therefore destroyed first, while the sender and the progress pointer
    // still exist.
    _subscriptions.push_back(_events.LevelCompleted.Subscribe([this](int level) { OnLevelCompleted(level); }));
    _subscriptions.push_back(_events.LevelStarted.Subscribe([this](int level) { OnLevelStarted(level); }));
    _subscriptions.push_back(
        _events.TutorialStepCompleted.Subscribe([this](TutorialStep step) { OnTutorialStepCompleted(step); }));
    _subscriptions.push_back(_events.TaskCompleted.Subscribe([this](const TaskConfig* task) { OnTaskCompleted(task); }));
    _subscriptions.push_back(_events.LevelExpIncreased.Subscribe([this](int level) { OnLevelExpIncreased(level); }));
    _subscriptions.push_back(_events.RechargedGenerator.Subscribe(
        [this](ClaimStatus status, const std::string& id) { OnRechargedGenerator(status, id); }));
    _subscriptions.push_back(_events.EnergyBought.Subscribe([this](ClaimStatus status) { OnEnergyBought(status); }));
    _subscriptions.push_back(
        _events.Bought.Subscribe([this](const std::string& id, ClaimStatus status) { OnBought(id, status); }));
}

void AnalyticsEventsListener::Dispose() { _subscriptions.clear(); }

const char* AnalyticsEventsListener::ClaimStatusName(ClaimStatus status) {
    switch (status) {
    case ClaimStatus::Reward: return "Reward";
    case ClaimStatus::Gems: return "Gems";
    case ClaimStatus::Normal: return "Normal";
    case ClaimStatus::Bullets: return "Bullets";
    }
    // Reached only by a value outside the listed ones, such as a bad cast. The switch has no
    // default, so compilers can warn when a new status is not named here.
    return "Normal";
}

const char* AnalyticsEventsListener::TutorialStepName(TutorialStep step) {
    switch (step) {
    case TutorialStep::Greetings: return "Greetings";
    case TutorialStep::Generator: return "Generator";
    case TutorialStep::Merge: return "Merge";
    case TutorialStep::Order: return "Order";
    case TutorialStep::Web: return "Web";
    }
    // Like ClaimStatusName, an unlisted value falls back to a valid name instead of a null
    // pointer, which the std::string built from it could not take.
    return "Greetings";
}

// Levels are sent as prefixed text, so level 3 becomes "Level_3". CurrentLevelParameter uses the
// same form, which keeps the values comparable between events.
AnalyticsParameter AnalyticsEventsListener::LevelParameter(int level) const {
    return AnalyticsParameter(Names::DustlanternLevelID, "Level_" + std::to_string(level));
}

// Takes the level from the stored progress, for events that do not carry a game level themselves.
AnalyticsParameter AnalyticsEventsListener::CurrentLevelParameter() const {
    return LevelParameter(_progress.GetProgress<Data::GameStateProgress>().Level);
}

AnalyticsParameter AnalyticsEventsListener::PlayerLevelParameter() const {
    return AnalyticsParameter(Names::DustlanternPlayerLvl, std::to_string(_progress.GetProgress<Data::ProgressLevelUp>().Level));
}

AnalyticsParameter AnalyticsEventsListener::PlayTimeParameter() const {
    // The value is in minutes: the seconds are divided by 60 before they become text.
    return AnalyticsParameter(Names::DustlanternTimeInGame, std::to_string(_gameTime.SecondsPassedInGame() / 60));
}

AnalyticsParameter AnalyticsEventsListener::StatusParameter(ClaimStatus status) {
    return AnalyticsParameter(Names::DustlanternClaimStatus, std::string(ClaimStatusName(status)));
}

// Uses the level that came with the event, so the report stays right even if the stored level has
// already moved on.
void AnalyticsEventsListener::OnLevelCompleted(int level) {
    _sender->ReportEvent(FirebaseEventNames::DustlanternLevel,
                         {LevelParameter(level), PlayerLevelParameter(), PlayTimeParameter()});
    _gameAnalytics.DebugEvent("GameLevelCompleted", Engine::Json{{"Level", level}});
}

void AnalyticsEventsListener::OnLevelStarted(int level) {
    // Fetched again at each level start, so that later task completions count the orders of the
    // new level and not those of the last one. Without a source the pointer stays as it is.
    if (_ordersProgress) _allTasksProgress = _ordersProgress();
    _gameAnalytics.DebugEvent("GameLevelStarted", Engine::Json{{"level", level}});
}

void AnalyticsEventsListener::OnTutorialStepCompleted(TutorialStep step) {
    _sender->ReportEvent(
        FirebaseEventNames::DustlanternTutorial,
        {AnalyticsParameter(Names::DustlanternTutStep, std::string(TutorialStepName(step))), PlayTimeParameter()});
}

// Sends the task report and then numbers the order for the game-level service. A null task is
// allowed and is reported with an empty ID; the numbering does not use the task at all.
void AnalyticsEventsListener::OnTaskCompleted(const TaskConfig* task) {
    _sender->ReportEvent(FirebaseEventNames::DustlanternTask,
                         {AnalyticsParameter(Names::DustlanternTaskID, task ? task->ID() : std::string()), PlayerLevelParameter(),
                          PlayTimeParameter()});

    // The order's number over the whole game, from 1: the orders of every level before
    // this one, and the completed ones of this level (the one just claimed among them).
    int level = _progress.GetProgress<Data::GameStateProgress>().Level;
    // Covers a task completed before this listener has seen a level start, for example when it was
    // subscribed in the middle of a level.
    if (!_allTasksProgress && _ordersProgress) _allTasksProgress = _ordersProgress();
    // Level 1 has no earlier levels, so the table is not asked for a level 0.
    int before = level > 1 ? _staticData.TasksDB().TotalTasksCountSinceFirstLevel(level - 1) : 0;
    // With 12 orders in the earlier levels and 4 completed in this one, n is 16. The calls below
    // then record the start of order 17 and the completion of order 16. Without any progress
    // object only the earlier levels count.
    int n = before + (_allTasksProgress ? _allTasksProgress->CompletedCount() : 0);
    _gameAnalytics.LevelStart(n + 1, 1, TaskCollection);
    _gameAnalytics.LevelComplete(n, 1, TaskCollection);
    if (n == 1) _gameAnalytics.LevelStart(1, 1, TaskCollection);
}

// The sender gets the player level from the stored progress, while the game-level service gets the
// event's argument. The two agree only if the progress already holds playerLevel when the event is
// raised.
void AnalyticsEventsListener::OnLevelExpIncreased(int playerLevel) {
    _sender->ReportEvent(FirebaseEventNames::DustlanternLevelUp,
                         {PlayerLevelParameter(), CurrentLevelParameter(), PlayTimeParameter()});
    _gameAnalytics.DebugEvent("PlayerExpLevelClaimed", Engine::Json{{"PlayerExpLevel", playerLevel}});
    _gameAnalytics.SetPlayerLevel(playerLevel);
}

void AnalyticsEventsListener::OnRechargedGenerator(ClaimStatus status, const std::string& id) {
    _sender->ReportEvent(FirebaseEventNames::DustlanternRefresh,
                         {CurrentLevelParameter(), PlayerLevelParameter(), PlayTimeParameter(),
                          AnalyticsParameter(Names::DustlanternGenerator, id), StatusParameter(status)});
}

void AnalyticsEventsListener::OnEnergyBought(ClaimStatus status) {
    _sender->ReportEvent(FirebaseEventNames::DustlanternEnergy,
                         {CurrentLevelParameter(), PlayerLevelParameter(), PlayTimeParameter(), StatusParameter(status)});
}

void AnalyticsEventsListener::OnBought(const std::string& id, ClaimStatus status) {
    _sender->ReportEvent(FirebaseEventNames::DustlanternBuy,
                         {AnalyticsParameter(Names::DustlanternProductID, id), CurrentLevelParameter(), PlayerLevelParameter(),
                          PlayTimeParameter(), StatusParameter(status)});
}

} // namespace Services
