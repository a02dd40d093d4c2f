#pragma once

#include "services/analytics/IAnalyticsSender.h"

namespace Engine {
class IClock;
}

namespace Services {

struct IFirebaseBootstrapper;
class IAnalyticsSink;

// Sends analytics events once the dependency check has succeeded and drops them before.
// The local analytics service is the sink: each event becomes one record with the source
// "analytics", its parameters typed as the conversion below decides.
class FirebaseAnalyticsSender final : public IAnalyticsSender {
public:
    static constexpr const char* Source = "analytics";

    FirebaseAnalyticsSender(const IFirebaseBootstrapper& bootstrapper, IAnalyticsSink& sink, const Engine::IClock& clock)
        : _bootstrapper(bootstrapper), _sink(sink), _clock(clock) {}

    void ReportEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;

private:
    const IFirebaseBootstrapper& _bootstrapper;
    IAnalyticsSink& _sink;
    const Engine::IClock& _clock;
};

} // namespace Services
