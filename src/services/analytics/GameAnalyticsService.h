#pragma once

#include "engine/json/Json.h"

#include <string>

namespace Engine {
class IClock;
}

namespace Services {

class IAnalyticsSink;

// Local stand-in for the game-level analytics SDK: level starts and completions, debug
// events and the player level. Each call becomes one record with the source
// "game-analytics" in the same sink as the analytics events.
class GameAnalyticsService {
public:
    static constexpr const char* Source = "game-analytics";

    GameAnalyticsService(IAnalyticsSink& sink, const Engine::IClock& clock) : _sink(sink), _clock(clock) {}

    void Initialize();
    bool Initialized() const { return _initialized; }

    // A debug event with its data entries.
    void DebugEvent(const std::string& name, const Engine::Json& data);
    void LevelStart(int level, int attempt, const std::string& collection);
    // No score and no reward: only the level, the attempt and the collection.
    void LevelComplete(int level, int attempt, const std::string& collection);
    void SetPlayerLevel(int level);

private:
    void Record(const char* eventName, const Engine::Json& parameters);

    IAnalyticsSink& _sink;
    const Engine::IClock& _clock;
    bool _initialized = false;
};

} // namespace Services
