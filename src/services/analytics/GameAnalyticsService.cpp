/*
 * Packs the arguments of each call into a JSON object and passes it to Record, which adds the
 * clock time and the source and hands it to the sink. Initialize only sets a flag and logs;
 * recording does not depend on it.
 */
#include "services/analytics/GameAnalyticsService.h"

#include "engine/device/IClock.h"
#include "engine/log/Log.h"
#include "services/analytics/IAnalyticsSink.h"

namespace Services {

void GameAnalyticsService::Initialize() {
    _initialized = true;
    Engine::Log::Info("game analytics: initialised (local build, nothing is sent)");
}

void GameAnalyticsService::Record(const char* eventName, const Engine::Json& parameters) {
    _sink.Append(_clock.Now(), Source, eventName, parameters);
}

void GameAnalyticsService::DebugEvent(const std::string& name, const Engine::Json& data) {
    // The caller's name goes inside the parameters, because the event itself is named
    // "DebugEvent": a level start gives {"name": "GameLevelStarted", "data": {"level": 3}}.
    Record("DebugEvent", Engine::Json{{"name", name}, {"data", data}});
}

void GameAnalyticsService::LevelStart(int level, int attempt, const std::string& collection) {
    Record("LevelStart", Engine::Json{{"level", level}, {"attempt", attempt}, {"collection", collection}});
}

void GameAnalyticsService::LevelComplete(int level, int attempt, const std::string& collection) {
    Record("LevelComplete", Engine::Json{{"level", level}, {"attempt", attempt}, {"collection", collection}});
}

void GameAnalyticsService::SetPlayerLevel(int level) { Record("SetPlayerLevel", Engine::Json{{"level", level}}); }

} // namespace Services
