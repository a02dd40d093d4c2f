/*
 * Lets AnalyticsEventsListener own and call a sender without knowing its concrete type.
 */
#pragma once

#include "services/analytics/AnalyticsParameter.h"

#include <string>
#include <vector>

namespace Services {

// Where analytics events go.
class IAnalyticsSender {
public:
    // Virtual because the listener deletes its sender through this type.
    virtual ~IAnalyticsSender() = default;
    virtual void ReportEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Services
