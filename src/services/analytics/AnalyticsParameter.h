#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace Services {

// One named value of an analytics event. Exactly one of the three values is meant; the
// other two hold the markers of no value.
struct AnalyticsParameter {
    static constexpr std::int64_t NoLong = std::numeric_limits<std::int64_t>::min();

    AnalyticsParameter(std::string name, std::string value);
    AnalyticsParameter(std::string name, std::int64_t value);
    AnalyticsParameter(std::string name, double value);

    std::string Name;
    std::string StringValue;
    std::int64_t LongValue = NoLong;
    double DoubleValue = std::numeric_limits<double>::quiet_NaN();

    bool HasLong() const { return LongValue != NoLong; }
    bool HasDouble() const { return DoubleValue == DoubleValue; }
    // "name text [integer] [double]", for the log.
    std::string ToString() const;
};

} // namespace Services
