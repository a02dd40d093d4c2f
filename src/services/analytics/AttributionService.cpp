#include "services/analytics/AttributionService.h"

#include "engine/log/Log.h"

namespace Services {

void AttributionService::Start(const Config& config) {
    _config = config;
    _started = true;
    // The token is a secret of the build: only its length reaches the log.
    Engine::Log::Info("attribution: started (token of " + std::to_string(config.AppToken.size()) + " characters, " +
                      config.Environment + ", log " + config.LogLevel + ")");
}

} // namespace Services
