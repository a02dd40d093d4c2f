/*
 * Each constructor fills one value and leaves the numeric markers of the others alone; ToString
 * relies on those markers to decide which numbers to print.
 */
#include "services/analytics/AnalyticsParameter.h"

#include <clocale>
#include <cstdio>

namespace Services {

AnalyticsParameter::AnalyticsParameter(std::string name, std::string value)
    : Name(std::move(name)), StringValue(std::move(value)) {}

AnalyticsParameter::AnalyticsParameter(std::string name, std::int64_t value) : Name(std::move(name)), LongValue(value) {}

AnalyticsParameter::AnalyticsParameter(std::string name, double value) : Name(std::move(name)), DoubleValue(value) {}

std::string AnalyticsParameter::ToString() const {
    // The text slot is printed even when empty, so a parameter "n" with the integer 5 reads "n",
    // two spaces, "5".
    std::string text = Name + " " + StringValue + " ";
    if (HasLong()) text += std::to_string(LongValue);
    if (HasDouble()) {
        // The C locale's decimal point, whatever the player's locale.
        char buffer[64];
        // Seventeen significant digits are enough to read back the same double, at the price of
        // 0.1 showing as 0.10000000000000001.
        std::snprintf(buffer, sizeof buffer, "%.17g", DoubleValue);
        std::string number = buffer;
        if (const char* point = std::localeconv()->decimal_point; point && *point != '.')
            for (char& c : number)
                if (c == *point) c = '.';
        text += " " + number;
    }
    return text;
}

} // namespace Services
