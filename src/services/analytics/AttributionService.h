#pragma once

#include <string>

namespace Services {

// Local stand-in for the install-attribution SDK: keeps its configuration, logs
// what it was asked and sends nothing.
class AttributionService {
public:
    struct Config {
        std::string AppToken;
        std::string Environment = "production";
        std::string LogLevel = "info";
        bool SendInBackground = true;
    };

    void Start(const Config& config);
    bool Started() const { return _started; }
    const Config& CurrentConfig() const { return _config; }

private:
    Config _config;
    bool _started = false;
};

} // namespace Services
