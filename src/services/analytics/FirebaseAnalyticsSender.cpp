/*
 * Lets an event through only after the dependency check, logs it with its parameters, then turns
 * them into one JSON object for the sink, stamped with the current clock time.
 */
#include "services/analytics/FirebaseAnalyticsSender.h"

#include "engine/device/IClock.h"
#include "engine/log/Log.h"
#include "services/analytics/IAnalyticsSink.h"
#include "services/analytics/IFirebaseBootstrapper.h"

namespace Services {

void FirebaseAnalyticsSender::ReportEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    // Returns before the logging, so an event dropped here leaves no log line and is not queued
    // for later.
    if (!_bootstrapper.IsCheckedSuccess()) return;
    Engine::Log::Info("Report eventName " + eventName);
    for (const AnalyticsParameter& parameter : parameters) Engine::Log::Info("Report parameter " + parameter.ToString());

    // Text first, then a decimal, then an integer; a parameter with none is empty text.
    Engine::Json converted = Engine::Json::object();
    // The name is the key, so when two parameters share a name the later one wins.
    for (const AnalyticsParameter& parameter : parameters) {
        if (!parameter.StringValue.empty())
            converted[parameter.Name] = parameter.StringValue;
        else if (parameter.HasDouble())
            converted[parameter.Name] = parameter.DoubleValue;
        else if (parameter.HasLong())
            converted[parameter.Name] = parameter.LongValue;
        else
            converted[parameter.Name] = "";
    }
    _sink.Append(_clock.Now(), Source, eventName, converted);
}

} // namespace Services
