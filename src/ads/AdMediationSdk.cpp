#include "ads/AdMediationSdk.h"

#include "engine/log/Log.h"

namespace TovaneAds {

void AdMediationSdk::Initialize() {
    // The key stays out of the log.
    Engine::Log::Info(std::string("ad mediation: initialise (key ") + (_sdkKey.empty() ? "missing" : "set") + ", verbose " +
                      (_verbose ? "on" : "off") + ")");
    _initialized = true;
    InitializationFinished.Invoke();
}

} // namespace TovaneAds
