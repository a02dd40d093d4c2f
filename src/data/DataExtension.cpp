/*
 * Converts moments to and from counts of seconds, checking one shared limit before scaling to
 * microseconds, and parses integers, quoting the untrimmed text when it refuses.
 */
#include "data/DataExtension.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Data {

namespace {

// About 31 000 years either side of 1970: far beyond any real clock, and well inside
// what microseconds in 64 bits can hold.
constexpr double MaxSeconds = 1e12;

std::invalid_argument NotANumber(std::string_view text) {
    return std::invalid_argument("not a number: \"" + std::string(text) + "\"");
}

} // namespace

double DataExtension::ToSeconds(DateTime time) { return std::chrono::duration<double>(time.time_since_epoch()).count(); }

std::int64_t DataExtension::ToLongSeconds(DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

DateTime DataExtension::SecondsToDateTime(double seconds) {
    // NaN compares false with everything, so the limit alone would let it through.
    if (!std::isfinite(seconds) || std::fabs(seconds) > MaxSeconds) throw std::out_of_range("seconds");
    // At the limit this is 1e18, below the 64-bit maximum of about 9.2e18.
    auto micros = static_cast<std::int64_t>(std::llround(seconds * 1e6));
    return DateTime(std::chrono::microseconds(micros));
}

DateTime DataExtension::SecondsToDateTimeLong(std::int64_t seconds) {
    // Compares with both ends because negating the lowest 64-bit value would overflow.
    if (seconds > static_cast<std::int64_t>(MaxSeconds) || seconds < -static_cast<std::int64_t>(MaxSeconds)) {
        throw std::out_of_range("seconds");
    }
    return DateTime(std::chrono::seconds(seconds));
}

int DataExtension::ParseInt(std::string_view text) {
    std::string_view digits = text;
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed here; without the next check
    // "+-5" would read as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') throw NotANumber(text);
    }
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first non-digit without an error, so "12a" is caught only by the end
    // check.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw NotANumber(text);
    }
    return value;
}

} // namespace Data
