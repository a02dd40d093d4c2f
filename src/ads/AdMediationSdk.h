#pragma once

#include "engine/events/Event.h"

#include <string>

namespace TovaneAds {

// Local stand-in for the ad-mediation SDK: initialisation finishes at once and
// nothing leaves the machine.
class AdMediationSdk {
public:
    Engine::Event<> InitializationFinished;

    void SetSdkKey(const std::string& key) { _sdkKey = key; }
    void SetUserId(const std::string& userId) { _userId = userId; }
    void SetVerboseLogging(bool verbose) { _verbose = verbose; }
    void Initialize();

    bool Initialized() const { return _initialized; }
    bool HasSdkKey() const { return !_sdkKey.empty(); }
    const std::string& UserId() const { return _userId; }

private:
    std::string _sdkKey;
    std::string _userId;
    bool _verbose = false;
    bool _initialized = false;
};

} // namespace TovaneAds
